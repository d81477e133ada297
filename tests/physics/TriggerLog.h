#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

// Writes "enter Receiver<-Other" / "exit Receiver<-Other" for every trigger
// event its object receives, naming the other collider's object.
class TriggerLog : public engine::Component {
public:
    explicit TriggerLog(std::vector<std::string>& sink) : log(&sink) {}

    void OnTriggerEnter(engine::Collider* other) override { Write("enter ", other); }
    void OnTriggerExit(engine::Collider* other) override { Write("exit ", other); }

private:
    void Write(const char* what, engine::Collider* other) {
        log->push_back(what + gameObject()->name + "<-" + other->gameObject()->name);
    }
    std::vector<std::string>* log;
};

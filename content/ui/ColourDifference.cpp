/*
 * Measures how far apart two colours look by taking both from sRGB through linear light and XYZ
 * into CIELAB, then comparing lightness, chroma and hue there. Between chains the two public
 * steps; callers that already hold CIELAB values can go straight to Ciede2000. Nothing is stored
 * between calls. The sums run in double and are narrowed to float only in the results.
 */
#include "content/ui/ColourDifference.h"

#include <algorithm>
#include <cmath>

namespace content::ui {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr glm::dvec3 D65_WHITE{0.95047, 1.0, 1.08883};

// Undoes the sRGB transfer curve, since the matrix in Lab needs linear light: 0.5 becomes about
// 0.214.
double Linear(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The straight piece replaces the cube root near black, where the root would be infinitely steep.
// At 0 it gives 16/116, which makes L* come out as 0.
double LabCurve(double t) {
    constexpr double EPSILON = 216.0 / 24389.0, KAPPA = 24389.0 / 27.0;
    return t > EPSILON ? std::cbrt(t) : (KAPPA * t + 16.0) / 116.0;
}

double Radians(double degrees) { return degrees * PI / 180.0; }

// Hue angle in degrees, 0..360; 0 for a grey.
double Hue(double a, double b) {
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = std::atan2(b, a) * 180.0 / PI;
    return h < 0.0 ? h + 360.0 : h;
}

// Runs from 0 for greys towards 1 for vivid colours, passing about 0.71 at a chroma of 25.
double Pow7Share(double c) {
    const double c7 = std::pow(c, 7.0);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7.0)));
}

}  // namespace

glm::vec3 ColourDifference::Lab(const glm::vec3& srgb) {
    const double r = Linear(srgb.r), g = Linear(srgb.g), b = Linear(srgb.b);
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    // Dividing by the white point puts sRGB white at about L* 100 with a* and b* near 0.
    const double fx = LabCurve(x / D65_WHITE.x), fy = LabCurve(y / D65_WHITE.y), fz = LabCurve(z / D65_WHITE.z);
    return {static_cast<float>(116.0 * fy - 16.0), static_cast<float>(500.0 * (fx - fy)),
            static_cast<float>(200.0 * (fy - fz))};
}

// After Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula" (2005).
float ColourDifference::Ciede2000(const glm::vec3& lab1, const glm::vec3& lab2) {
    const double l1 = lab1.x, a1 = lab1.y, b1 = lab1.z;
    const double l2 = lab2.x, a2 = lab2.y, b2 = lab2.z;
    const double cMean = (std::hypot(a1, b1) + std::hypot(a2, b2)) * 0.5;
    // Stretches a* by up to half for near greys and hardly at all for vivid colours. Chroma and
    // hue must be taken from the stretched values.
    const double g = 0.5 * (1.0 - Pow7Share(cMean));
    const double a1p = (1.0 + g) * a1, a2p = (1.0 + g) * a2;
    const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
    const double h1p = Hue(a1p, b1), h2p = Hue(a2p, b2);

    const double dL = l2 - l1;
    const double dC = c2p - c1p;
    double dh = 0.0;
    if (c1p * c2p != 0.0) {
        // Takes the short way round the circle: from 350 to 10 degrees is -340, which becomes 20.
        // A grey has no hue, so the difference stays 0.
        dh = h2p - h1p;
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh * 0.5));

    const double lMean = (l1 + l2) * 0.5;
    const double cpMean = (c1p + c2p) * 0.5;
    double hMean = h1p + h2p;
    // Averages across the wrap too: 350 and 10 give 0, while 10 and 340 give 355. If one colour is
    // grey its hue is 0, so the unhalved sum is already the other's hue.
    if (c1p * c2p != 0.0) {
        if (std::abs(h1p - h2p) <= 180.0) hMean *= 0.5;
        else hMean = hMean < 360.0 ? (hMean + 360.0) * 0.5 : (hMean - 360.0) * 0.5;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                     0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    // Peaks at 30 for a mean hue of 275 degrees and falls to about 11 when 25 degrees away, so the
    // cross term matters mainly among blues.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double rc = 2.0 * Pow7Share(cpMean);
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    // The cross term couples chroma and hue, so its sign depends on theirs; the other three terms
    // are squares.
    return static_cast<float>(std::sqrt(l * l + c * c + h * h + rt * c * h));
}

float ColourDifference::Between(const glm::vec3& srgb1, const glm::vec3& srgb2) {
    return Ciede2000(Lab(srgb1), Lab(srgb2));
}

}  // namespace content::ui

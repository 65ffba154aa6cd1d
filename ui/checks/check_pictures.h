#pragma once
// The fixed pictures of the design-factor and buckling dialogs, drawn as
// line drawings at their design size: the reference tables of the C factors,
// the moment diagrams over the factor columns, the recommended partial
// factors for fatigue strength and the deflection limits of crane runways.
#include <QRectF>
#include <QSize>
#include <span>

class QPainter;

namespace tavrik::ui {

// One loading and support condition of the lateral-load table; each value
// for k = kz = kw = 1.0 (index 0) and 0.5 (index 1), as printed.
struct LateralLoadRow {
    enum class Load { Uniform, CentralPoint, TwoPoints } load;
    enum class Ends { PinnedPinned, PinnedFixed, FixedFixed } ends;
    const char* kc[2];
    const char* c1[2];
    const char* c2[2];
    const char* c3[2];
};
std::span<const LateralLoadRow> LateralLoadRows();

// One linear moment distribution M2 = psi M1 of the end-moment table.
struct EndMomentRow {
    const char* psi;
    const char* kc[2];
    const char* c1[2];
    const char* c3[2];
};
std::span<const EndMomentRow> EndMomentRows();

// kc, C1, C2 and C3 of the lateral-load conditions. Design size kLateralLoadTableSize.
inline constexpr QSize kLateralLoadTableSize{372, 266};
void DrawLateralLoadTable(QPainter& p, const QRectF& r);
// kc, C1 and C3 of the end-moment distributions. kEndMomentTableSize.
inline constexpr QSize kEndMomentTableSize{300, 192};
void DrawEndMomentTable(QPainter& p, const QRectF& r);

// The moment diagram over a factor column: an end span (`endSpan`) or an
// inner span, with a span moment that changes sign towards the continuous
// supports (`spanMoment`) or with support moments only. kColumnSketchSize.
inline constexpr QSize kColumnSketchSize{86, 46};
void DrawColumnSketch(QPainter& p, const QRectF& r, bool endSpan, bool spanMoment);

// The recommended partial factors gamma_Mf by assessment method and
// consequence of failure. kGammaMfTableSize.
inline constexpr QSize kGammaMfTableSize{470, 190};
void DrawGammaMfTable(QPainter& p, const QRectF& r);
// The limits of the horizontal and the vertical deflections of crane
// runways. kDeflectionLimitsSize.
inline constexpr QSize kDeflectionLimitsSize{560, 484};
void DrawDeflectionLimits(QPainter& p, const QRectF& r);

// The small pictures of the two picture buttons: a table and a deflected beam.
inline constexpr QSize kButtonPictureSize{28, 22};
void DrawTableButtonPicture(QPainter& p, const QRectF& r);
void DrawDeflectionButtonPicture(QPainter& p, const QRectF& r);

}  // namespace tavrik::ui

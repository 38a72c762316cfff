/*
 * Builds transform and projection matrices, combines and inverts them, and applies them to points
 * and directions. Builders address entries by row and column, while the determinant and the
 * inverses index the column-major array directly. A new matrix starts as zeros, so the builders
 * write just the entries that differ. Both inverses answer a matrix they can't invert with zero,
 * which callers must test for. The order of the float operations is part of the result, since the
 * two inverses are expected to agree exactly.
 */
#include "engine/base/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {
// Being constexpr, it lets identity be set at constant initialisation, before the dynamic
// initialisers of other statics could read it.
constexpr Matrix4x4 MakeIdentity() {
    Matrix4x4 r;
    // Column-major indices of the diagonal: c * 4 + c gives 0, 5, 10 and 15.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}
} // namespace

const Matrix4x4 Matrix4x4::identity = MakeIdentity();
const Matrix4x4 Matrix4x4::zero = Matrix4x4{};

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r = MakeIdentity();
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Expects a unit quaternion; another length would distort the axes. Doubling the components first
// yields the 2xy style products directly. For 90 degrees about y, yy and wy are both 1, so r(0, 0)
// is 0 and r(0, 2) is 1: the z axis turns onto x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 r;
    r(0, 0) = 1.0f - (yy + zz); r(0, 1) = xy - wz;          r(0, 2) = xz + wy;
    r(1, 0) = xy + wz;          r(1, 1) = 1.0f - (xx + zz); r(1, 2) = yz - wx;
    r(2, 0) = xz - wy;          r(2, 1) = yz + wx;          r(2, 2) = 1.0f - (xx + yy);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    r(3, 3) = 1.0f;
    return r;
}

// Equals Translate * Rotate * Scale without the two full products. A point is scaled first, then
// rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        // Scaling columns applies the scale before the rotation; scaling rows would apply it
        // afterwards, along the parent's axes.
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Maps the box to -1..1 on each axis, looking down negative z: z = -zNear gives -1 and z = -zFar
// gives 1. Each pair of limits must differ, or the divisions are by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = MakeIdentity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // fov is the full vertical angle, so half of it is used: 90 degrees gives f = 1.
    float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later divide shrinks distant points. r(3, 3) has to stay 0, which is
    // why this starts from zeros and not from the identity.
    r(3, 2) = -1.0f;
    return r;
}

// The product applies o first and this matrix second, so a parent goes on the left of its child.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0.0f;
            // Terms are added in rising k; another order could round differently and change the
            // last bits.
            for (int k = 0; k < 4; ++k) s += (*this)(rr, k) * o(k, c);
            r(rr, c) = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z + (*this)(0, 3) * v.w,
            (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z + (*this)(1, 3) * v.w,
            (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z + (*this)(2, 3) * v.w,
            (*this)(3, 0) * v.x + (*this)(3, 1) * v.y + (*this)(3, 2) * v.z + (*this)(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // With w = 0 there is no finite point to divide out, so the undivided coordinates are
    // returned.
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

// Leaves out the translation column, as a direction has no position. Scale still applies, so a
// unit vector may change length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) r(a, b) = (*this)(b, a);
    return r;
}

float Matrix4x4::determinant() const {
    const float* a = m;
    // Pairs 2x2 minors: b00 to b05 come from the first two columns and b06 to b11 from the last
    // two. For Scale(2, 3, 4), b00 = 6 and b11 = 4 are the nonzero ones, giving 24.
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4], b02 = a[0] * a[7] - a[3] * a[4];
    float b03 = a[1] * a[6] - a[2] * a[5], b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12], b08 = a[8] * a[15] - a[11] * a[12];
    float b09 = a[9] * a[14] - a[10] * a[13], b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    return b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
}

Matrix4x4 Matrix4x4::inverse() const {
    const float* a = m;
    // The same minors as in determinant, kept here because the entries below reuse them.
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4], b02 = a[0] * a[7] - a[3] * a[4];
    float b03 = a[1] * a[6] - a[2] * a[5], b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12], b08 = a[8] * a[15] - a[11] * a[12];
    float b09 = a[9] * a[14] - a[10] * a[13], b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    float det = b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
    // Only an exact zero counts as singular; there is no tolerance. The second test catches
    // overflow and NaN from the entries.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    float inv = 1.0f / det;
    Matrix4x4 r;
    float* o = r.m;
    // Each entry is a cofactor, already transposed, times 1 / det. The signs are folded into the
    // order of the terms.
    o[0] = (a[5] * b11 - a[6] * b10 + a[7] * b09) * inv;
    o[1] = (a[2] * b10 - a[1] * b11 - a[3] * b09) * inv;
    o[2] = (a[13] * b05 - a[14] * b04 + a[15] * b03) * inv;
    o[3] = (a[10] * b04 - a[9] * b05 - a[11] * b03) * inv;
    o[4] = (a[6] * b08 - a[4] * b11 - a[7] * b07) * inv;
    o[5] = (a[0] * b11 - a[2] * b08 + a[3] * b07) * inv;
    o[6] = (a[14] * b02 - a[12] * b05 - a[15] * b01) * inv;
    o[7] = (a[8] * b05 - a[10] * b02 + a[11] * b01) * inv;
    o[8] = (a[4] * b10 - a[5] * b08 + a[7] * b06) * inv;
    o[9] = (a[1] * b08 - a[0] * b10 - a[3] * b06) * inv;
    o[10] = (a[12] * b04 - a[13] * b02 + a[15] * b00) * inv;
    o[11] = (a[9] * b02 - a[8] * b04 - a[11] * b00) * inv;
    o[12] = (a[5] * b07 - a[4] * b09 - a[6] * b06) * inv;
    o[13] = (a[0] * b09 - a[1] * b07 + a[2] * b06) * inv;
    o[14] = (a[13] * b01 - a[12] * b03 - a[14] * b00) * inv;
    o[15] = (a[8] * b03 - a[9] * b01 + a[10] * b00) * inv;
    return r;
}

// Requires the bottom row to be (0, 0, 0, 1) but doesn't test it; callers check isAffine first
// when unsure.
Matrix4x4 Matrix4x4::inverseAffine() const {
    const float* a = m;
    // The general inverse would see a non-finite translation through its zero terms.
    if (!std::isfinite(a[12]) || !std::isfinite(a[13]) || !std::isfinite(a[14])) return zero;
    // With that bottom row b02, b04 and b05 vanish, while b08, b10 and b11 reduce to a[8], a[9]
    // and a[10], which stand in their places below.
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4], b03 = a[1] * a[6] - a[2] * a[5];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12], b09 = a[9] * a[14] - a[10] * a[13];
    // Keeps the term order of the general determinant, so rounding matches.
    float det = b00 * a[10] - b01 * a[9] + b03 * a[8];
    if (det == 0.0f || !std::isfinite(det)) return zero;
    float inv = 1.0f / det;
    Matrix4x4 r;
    float* o = r.m;
    o[0] = (a[5] * a[10] - a[6] * a[9]) * inv;
    o[1] = (a[2] * a[9] - a[1] * a[10]) * inv;
    o[2] = b03 * inv;
    o[3] = 0.0f;
    o[4] = (a[6] * a[8] - a[4] * a[10]) * inv;
    o[5] = (a[0] * a[10] - a[2] * a[8]) * inv;
    o[6] = -b01 * inv;
    o[7] = 0.0f;
    o[8] = (a[4] * a[9] - a[5] * a[8]) * inv;
    o[9] = (a[1] * a[8] - a[0] * a[9]) * inv;
    o[10] = b00 * inv;
    o[11] = 0.0f;
    // b06, b07 and b09 carry the translation, so these three entries move a point back through the
    // inverted 3x3 part.
    o[12] = (a[5] * b07 - a[4] * b09 - a[6] * b06) * inv;
    o[13] = (a[0] * b09 - a[1] * b07 + a[2] * b06) * inv;
    o[14] = (a[13] * b01 - a[12] * b03 - a[14] * b00) * inv;
    // Mathematically this is det / det = 1, but rounding may leave it slightly off. It is
    // computed, not set to 1, to match inverse exactly; the result may therefore fail isAffine.
    o[15] = (a[8] * b03 - a[9] * b01 + a[10] * b00) * inv;
    return r;
}

// Exact, so a product that is the identity except for rounding gives false.
bool Matrix4x4::isIdentity() const { return *this == identity; }

// Compares values without tolerance: 0 and -0 are equal, and a matrix holding NaN isn't equal even
// to itself.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

} // namespace engine

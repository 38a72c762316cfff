/*
 * Walks transform trees, resets transforms, picks random points on a box, reads the clocks and
 * shortens large numbers to text. The tree functions recurse over the children and keep no state.
 * GetCurrentTime and BeginTime share one record of the start, taken on first use. Both number
 * formatters use the same units: k, m, b, t, a, then capital letters from 10^18 on.
 */
#include "framework/core/Util.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/base/Random.h"
#include "engine/ui/RectTransform.h"
#include "framework/text/TextFormat.h"

namespace {

struct Clock {
    // The steady clock measures elapsed time, so a change of the system time does not make it
    // jump.
    std::chrono::steady_clock::time_point begin = std::chrono::steady_clock::now();
    double beginMs = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
};

Clock& C() {
    // Whichever of GetCurrentTime and BeginTime is called first sets the starting point for both.
    static Clock c;
    return c;
}

std::time_t Year2000Local() {
    std::tm tm{};
    // Years count from 1900.
    tm.tm_year = 100;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

int TruncatedLog10(double n) {
    const double l = std::log10(n);
    // The logarithm of 0 is minus infinity and that of a negative number NaN; both end up below 3
    // in NumToStringUtil, so -5000 is printed in full.
    if (std::isnan(l) || l < -1e9) return std::numeric_limits<int>::min();
    if (l > 1e9) return std::numeric_limits<int>::max();
    return static_cast<int>(l);
}

std::string Letter(int index) { return std::string(1, static_cast<char>('A' + index)); }

std::string Grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes wherever a multiple of three digits is left: in 1234567 before index 1,
        // with six left, and index 4, with three.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

} // namespace

engine::Transform* Util::FindChildRecursive(engine::Transform* t, std::string_view name) {
    if (!t) return nullptr;
    if (t->name() == name) return t;
    // Tried before the recursion, so a hit by path from here wins over a deeper one under an
    // earlier child.
    if (engine::Transform* hit = t->Find(name)) return hit;
    for (engine::Transform* child : t->children())
        if (engine::Transform* hit = FindChildRecursive(child, name)) return hit;
    return nullptr;
}

void Util::ChangeLayer(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (engine::Transform* child : go.transform().children()) ChangeLayer(child->gameObject(), layer);
}

std::vector<engine::Transform*> Util::FindAllChild(engine::Transform& t, std::string_view name) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* child : t.children())
        if (child->name() == name) out.push_back(child);
    return out;
}

namespace {
void CollectNamed(engine::Transform& t, std::string_view name, std::vector<engine::Transform*>& out) {
    if (t.name() == name) {
        out.push_back(&t);
        return;
    }
    for (engine::Transform* child : t.children()) CollectNamed(*child, name, out);
}
} // namespace

std::vector<engine::Transform*> Util::GetAllChild(engine::Transform& t, std::string_view name) {
    std::vector<engine::Transform*> out;
    // The walk starts at t itself, so a t of that name is the sole result.
    CollectNamed(t, name, out);
    return out;
}

void Util::Normalize(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3(0, 0, 0));
    t.SetLocalRotation(engine::Quaternion::identity);
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    // A layout rectangle also fills its parent exactly.
    if (engine::RectTransform* rt = engine::RectTransform::From(&t)) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetAnchoredPosition({0, 0});
        const engine::Vector3 lp = rt->localPosition();
        rt->SetLocalPosition({lp.x, lp.y, 0}); // the anchored 3D position's depth
        // Offsets are measured from the anchors, so they are cleared only after the anchors span
        // the parent.
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        rt->SetSizeDelta({0, 0});
        rt->SetPivot({0.5f, 0.5f});
    }
}

engine::Vector3 Util::GetRandomPos(const engine::Bounds& worldBounds, const engine::Transform& collider) {
    const engine::Vector3 e = worldBounds.extents;
    engine::Random& r = engine::Random::Global();
    // Extents are half sizes, so this covers the whole width around zero; the centre is added at
    // the end.
    const float rx = r.Range(-e.x, e.x);
    const float rz = r.Range(-e.z, e.z);
    const engine::Vector3 v = collider.TransformVector(engine::Vector3(rx, e.y, rz));
    const engine::Vector3 s = collider.lossyScale();
    const engine::Vector3 c = worldBounds.center;
    return {v.x / s.x + c.x, v.y, v.z / s.z + c.z};
}

engine::Vector3 Util::GetNearestReachable(engine::Vector3 position, float, int) { return position; }

const engine::TypeInfo* Util::GetType(std::string_view, std::string_view typeName) {
    return engine::TypeRegistry::Find(typeName);
}

float Util::GetCurrentTime() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - C().begin).count();
}

double Util::BeginTime() { return C().beginMs; }

std::int32_t Util::CurrentTimeToSeconds() {
    const double s = std::difftime(std::time(nullptr), Year2000Local());
    return static_cast<std::int32_t>(s);
}

std::string Util::NumToStringUtil(double n) {
    const int e = TruncatedLog10(n);
    if (e < 3) {
        // Saturating, where a plain cast of a huge negative number would be undefined.
        const double t = std::trunc(n);
        std::int32_t v = 0;
        if (std::isnan(t)) v = 0;
        else if (t <= std::numeric_limits<std::int32_t>::min()) v = std::numeric_limits<std::int32_t>::min();
        else if (t >= std::numeric_limits<std::int32_t>::max()) v = std::numeric_limits<std::int32_t>::max();
        else v = static_cast<std::int32_t>(t);
        return std::to_string(v);
    }
    if (e <= 17) {
        static const char* letters[] = {"k", "m", "b", "t", "a"};
        // 1234567 has e 6 and so g 2: divided by 10^6 and given the second letter, it reads 1.2m.
        const int g = e / 3; // 1..5
        return TextFormat::Format("{0:F1}{1}", n / std::pow(10.0, 3 * g), letters[g - 1]);
    }
    const int k = e - 18;
    // Each further three powers of ten move one letter on: 5.5e18 has q 0 and reads 5.5A, 5.5e21
    // has q 1 and reads 5.5B.
    const int q = k / 3;
    const double v = n / std::pow(10.0, 3 * q + 18);
    if (k >= 81) return TextFormat::Format("{0:F1}{1}{2}", v, Letter((k / 78) % 26), Letter(q % 26));
    return TextFormat::Format("{0:F1}{1}", v, Letter(q % 26));
}

std::string Util::NumToStringUtil(const boost::multiprecision::cpp_int& n, std::int32_t length) {
    std::string s = n.str();
    std::string sign;
    if (!s.empty() && s[0] == '-') {
        // Set aside so that only digits are counted and grouped below.
        sign = "-";
        s.erase(0, 1);
    }
    // The power of ten of the leading digit, one less than the digit count: 1234 has L 3, so with
    // length 3 it is still printed whole, as 1,234.
    const int L = static_cast<int>(s.size()) - 1;
    if (L <= length) return sign + Grouped(s);
    // Drops as many groups of three as it takes to leave at most length + 1 digits: 123456789 with
    // length 3 has L 8, so g is 5 / 3 rounded up, 2, and six digits go.
    const int g = static_cast<int>(std::ceil(static_cast<float>(L - length) / 3.0f));
    // A tiny length could ask for more groups than there are digits: show them all.
    if (static_cast<std::size_t>(3 * g) >= s.size()) return sign + Grouped(s);
    // At least 1 here, because the check above has dealt with numbers that would lose all their
    // digits.
    const std::size_t keep = s.size() - static_cast<std::size_t>(3 * g);
    // Read before the resize discards it, and cut rather than rounded: 12999 with length 3 gives
    // 12.9k.
    const std::string decimal = std::string(".") + s[keep];
    s.resize(keep);
    std::string unit;
    if (g <= 5) {
        unit = std::string(1, "kmbta"[g - 1]);
    } else {
        // Six dropped groups, 10^18, are the first past the small letters and give A.
        const int d = g - 6;
        unit = d < 27 ? Letter(d % 26) : Letter((d / 26) % 26) + Letter(d % 26);
    }
    // The kept part may still need commas: 123456789 with length 5 gives 123,456.7k.
    return sign + Grouped(s) + decimal + unit;
}

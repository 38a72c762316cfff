#include <cstdio>

int main() {
    std::puts("minekeep");
    return 0;
}

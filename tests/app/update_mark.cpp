// Stands in for the updater program in the update check's tests: it leaves a
// mark in its working folder, so a test sees that it ran, and where.
#include <cstdio>

int main() {
    std::FILE* file = std::fopen("updater-ran.txt", "w");
    if (!file) return 1;
    std::fputs("ran", file);
    return std::fclose(file) == 0 ? 0 : 1;
}

// Writes a C++ source file holding one file's bytes as a constant array, so that
// the game carries its fonts inside the executable.
//
// Usage: embed_file <input> <output.cpp> <symbol>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Reads a whole file; false when it cannot be read.
static bool readWholeFile(const char* path, std::vector<unsigned char>& bytes)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    unsigned char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + count);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed_file <input> <output.cpp> <symbol>\n");
        return 2;
    }
    std::vector<unsigned char> bytes;
    if (!readWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "embed_file: cannot read %s\n", argv[1]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "embed_file: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(out, "// Generated at build time; do not edit.\n#include <cstddef>\n\n");
    std::fprintf(out, "extern const unsigned char %s[];\nextern const size_t %sSize;\n\n", argv[3], argv[3]);
    std::fprintf(out, "const unsigned char %s[] = {\n", argv[3]);
    for (size_t i = 0; i < bytes.size(); ++i) std::fprintf(out, "%u,%s", bytes[i], (i % 24 == 23) ? "\n" : "");
    std::fprintf(out, "};\nconst size_t %sSize = %zu;\n", argv[3], bytes.size());
    const bool ok = std::fclose(out) == 0;
    return ok ? 0 : 1;
}

// packtables: turns the content tables (TSV) into the configuration payloads the game loads,
// after checking the data rules the game's look-ups rely on.
//
//   packtables --in content/tables --out build/assets/Configs   pack every table
//   packtables --check --in content/tables                       check only
//   ... --content content                                        also check the paths the rows
//                                                                and skill templates name
//   packtables --dump <payload> [--table <Class>]                print a payload as TSV
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Checks.h"
#include "ContentChecks.h"
#include "TableData.h"

namespace fs = std::filesystem;
using namespace packtables;

namespace {

constexpr const char* kUsage = "usage: packtables --in <tables dir> [--out <payload dir>] [--content <dir>] [--check]\n"
                                "       packtables --dump <payload file> [--table <Class>]\n";

// Status 2 marks a wrong command line or an unknown table name; failures while checking, reading
// or writing give 1.
int Usage() {
    std::cerr << kUsage << "(--help lists what each option does)\n";
    return 2;
}

int Help() {
    std::cout << kUsage
              << "  --in DIR      folder of the tables (<RecordClass>.tsv)\n"
                 "  --out DIR     folder the payloads are written to (Configs/<RecordClass>), only when every check passes\n"
                 "  --content DIR the content folder: check every template, effect, sound, model and skeleton path\n"
                 "                the rows and skill templates name, and the animations the skills wait for\n"
                 "  --check       check the tables and write nothing\n"
                 "  --dump FILE   print a payload as TSV\n"
                 "  --table NAME  the record class of the dumped payload (default: the file's name)\n"
                 "  --version     print the version\n"
                 "  --help        this text\n";
    return 0;
}

// Prints the payload on stdout and problems on stderr, so the TSV can be redirected to a file on
// its own.
int Dump(const fs::path& file, std::string tableName) {
    // The whole file name is used, extension included. Payloads are written under the bare table
    // name, so the default fits them; a renamed file needs --table.
    if (tableName.empty()) tableName = file.filename().string();
    const TableInfo* info = DezureduzE::FindConfigTable(tableName);
    if (!info) {
        std::cerr << "packtables: unknown table '" << tableName << "' (name it with --table)\n";
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "packtables: cannot open " << file << "\n";
        return 1;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Table table;
    std::string error;
    bool ok = Decode(bytes, *info, table, error);
    // Printed before ok is looked at, so the records decoded ahead of a break are still shown.
    std::cout << ToTsv(table);
    if (!ok) {
        std::cerr << "packtables: " << file.string() << ": " << error << "\n";
        return 1;
    }
    return 0;
}

// Returns true once the file on disk holds these bytes, whether it was rewritten or already
// matched.
bool WriteIfChanged(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) {
            // Keep the build from rerunning: the payload is fresh even though unchanged.
            fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
            return !ec;
        }
    }
    // The new bytes go to a neighbouring file that is then renamed over the target, so a failed
    // write leaves the old payload in place. Staying in the same folder keeps the rename on one
    // file system.
    fs::path tmp = file;
    tmp += ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path inDir, outDir, dumpFile, contentDir;
    std::string tableName;
    bool checkOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Gives the following argument and moves past it, or null at the end of the line. A flag
        // without its value then fails its own test, matches nothing further down and ends in
        // Usage.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--in" && (v = next())) inDir = v;
        else if (a == "--out" && (v = next())) outDir = v;
        else if (a == "--dump" && (v = next())) dumpFile = v;
        else if (a == "--content" && (v = next())) contentDir = v;
        else if (a == "--table" && (v = next())) tableName = v;
        else if (a == "--check") checkOnly = true;
        else if (a == "--help" || a == "-h") return Help();
        else if (a == "--version") {
            std::cout << "packtables " MK_VERSION "\n";
            return 0;
        } else return Usage();
    }
    // A dump ignores the packing flags, so it is handled before the folders are required.
    if (!dumpFile.empty()) return Dump(dumpFile, tableName);
    // --out may be left out only with --check. If both are given, --check wins and nothing is
    // written.
    if (inDir.empty() || (outDir.empty() && !checkOnly)) return Usage();

    Diagnostics diag;
    DataSet data;
    for (const auto& info : DezureduzE::AllConfigTables()) {
        fs::path src = inDir / (std::string(info.name) + ".tsv");
        std::error_code ec;
        if (!fs::exists(src, ec)) continue;  // reported by the checks
        Table t;
        // The result is not needed, because each failure also adds to diag. Going on to the next
        // table lets one run report the errors of them all.
        ReadTsv(src, info, t, diag);
        data.emplace(std::string(info.name), std::move(t));
    }
    // The rules across tables run only on fully parsed data. A row dropped for a bad cell would
    // otherwise cause further errors wherever another table refers to it.
    if (diag.errors.empty()) CheckDataSet(data, diag);
    if (diag.errors.empty() && !contentDir.empty()) CheckContent(data, contentDir, diag);
    // Every check has to pass before the first payload is written, so bad content does not leave a
    // mix of new and old files.
    if (!diag.errors.empty()) {
        for (const auto& e : diag.errors) std::cerr << "packtables: error: " << e << "\n";
        std::cerr << "packtables: " << diag.errors.size() << " error(s); no payload written\n";
        return 1;
    }
    if (checkOnly) return 0;

    std::error_code ec;
    // The error code is not examined here; if the folder is missing, the first write below fails
    // and is reported.
    fs::create_directories(outDir, ec);
    for (const auto& [name, table] : data) {
        // Stops at the first failure. Tables handled before it keep their new payloads.
        if (!WriteIfChanged(outDir / name, Encode(table))) {
            std::cerr << "packtables: error: cannot write " << (outDir / name).string() << "\n";
            return 1;
        }
    }
    return 0;
}

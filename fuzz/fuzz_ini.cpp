// The INI reader behind the language files: every section and key it finds
// is looked up again.

#include "services/ini_reader.h"

#include "fuzz_input.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile ini = IniFile::fromBytes(QByteArrayView(data, qsizetype(size)));
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section)) {
            const QString value = ini.read(section, key, QStringLiteral("?"));
            fuzz::expect(value.size() <= IniFile::MaxValueLength, "values are cut to 254");
        }
    }
    ini.read(QStringLiteral("MSGX"), QStringLiteral("Count"));
    return 0;
}

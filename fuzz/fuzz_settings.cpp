// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "Portable Settings": reading never fails, and writing the two
// settings changes bytes 16 and 17 and nothing else.
#include "store/Lines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const MainM::ViewSettings read = MainM::ParseSettings(bytes);
    // Both values differ from those read: XOR with 0x5a changes any byte, and +1 wraps 255 to 0.
    const MainM::ViewSettings next{quint8(read.daysViewDays ^ 0x5a), quint8(read.daysView + 1)};
    const QByteArray written = MainM::WithSettings(bytes, next);
    // Short input is padded up to SettingsFileSize, and longer input keeps its length.
    if (written.size() != qMax<qsizetype>(bytes.size(), MainM::SettingsFileSize))
        std::abort();
    for (qsizetype i = 0; i < written.size(); ++i) {
        // Byte 16 must hold daysView and byte 17 daysViewDays. Every other byte must be unchanged,
        // and padding must be zero.
        const char expected = i == 16            ? char(next.daysView)
                              : i == 17          ? char(next.daysViewDays)
                              : i < bytes.size() ? bytes[i]
                                                 : '\0';
        if (written[i] != expected)
            std::abort();
    }
    // Reading the written bytes back must give the values written.
    const MainM::ViewSettings again = MainM::ParseSettings(written);
    if (again.daysView != next.daysView || again.daysViewDays != next.daysViewDays)
        std::abort();
    return 0;
}

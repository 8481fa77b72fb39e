// A folder as the settings keep it, read by one program folder.
#include "platform/os/Os.h"

#include <gtest/gtest.h>

using namespace qelt;

TEST(PastaDoPrograma, RelativeFoldersLieInThisProgramsFolder) {
    os::SetProgramFolder("/srv/terminal2");
    const struct {
        const char *guardado, *lido;
    } casos[] = {
        {"NFCe/enviadas", "/srv/terminal2/NFCe/enviadas"},
        {"  NFE/Evento/ ", "/srv/terminal2/NFE/Evento"},
        {"./NFCe/../NFCe/xml", "/srv/terminal2/NFCe/xml"},
        {"/srv/terminal1/NFCe/enviadas", "/srv/terminal1/NFCe/enviadas"}, // set on purpose: kept
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(os::NaPastaDoPrograma(QString::fromUtf8(c.guardado)), QString::fromUtf8(c.lido))
            << c.guardado;
    os::SetProgramFolder(QString());
}

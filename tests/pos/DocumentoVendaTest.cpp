// Which fiscal document the closing issues, from the settings it read.
#include "pos/fechamento/DocumentoVenda.h"

#include <gtest/gtest.h>

using namespace qelt;

namespace {

// The layout version comes first; then the settings' kind names the document, and an unknown
// one issues nothing.
TEST(DocumentoDaVenda, VersaoEDepoisOTipoDeAplicativo) {
    struct Caso {
        int versao;
        const char* tipo;
        const char* resultado;
    };
    for (const Caso& k :
         {Caso{3, "N", "NFCe"}, Caso{4, "S", "CFe"}, Caso{3, "M", "CFe"},
          Caso{2, "S", "Informe a Versão do NFCE "}, Caso{0, "N", "Informe a Versão do NFCE "},
          Caso{3, "", "Tipo de aplicativo fiscal não configurado para emissão: \"\""},
          Caso{3, "X", "Tipo de aplicativo fiscal não configurado para emissão: \"X\""}}) {
        pos::TConfiguracaoEmissao c;
        c.VersaoDF = k.versao;
        c.TipoAplicativo = QString::fromLatin1(k.tipo);
        QString r;
        try {
            r = pos::DocumentoDaVenda(c) == pos::TDocumentoVenda::NFCe ? "NFCe" : "CFe";
        } catch (const pos::EDocumentoVenda& e) {
            r = e.Message();
        }
        EXPECT_EQ(r, QString::fromUtf8(k.resultado)) << k.versao << k.tipo;
    }
}

} // namespace

// The municipality normalisation of the addresses, against the shipped IBGE table. The
// table is loaded once per process, so the failing load comes first, in the same test.
#include "DocumentosCTe.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

TEST(CTeWMunicipios, BuscaPorCodigoQueFalhaParaSemDocumentoEDepoisNormaliza) {
    FusoDosEstados();
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    cte.dest.enderDest.xMun.clear();
    cte.dest.enderDest.UF = QStringLiteral("SP");
    TCTeW w(cte);
    w.Opcoes.NormatizarMunicipios = true;

    // a table beside the program that cannot be read: the lookup's error, and no text kept
    QTemporaryDir ruim;
    QFile f(ruim.filePath(QStringLiteral("VIZeIBGE.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("codigo_ibge\tcodigo_uf\tuf\testado\tmunicipio\nnao e uma linha da tabela\n");
    f.close();
    w.Opcoes.PathArquivoMunicipios = ruim.path();
    EXPECT_THROW(w.GerarXml(), EVizeDFeException);
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.isEmpty());

    // the shipped table: the name and state of the code replace the state given
    QTemporaryDir vazia;
    w.Opcoes.PathArquivoMunicipios = vazia.path();
    w.GerarXml();
    QString xml = w.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<cMun>3304557</cMun><xMun>Rio de Janeiro</xMun><CEP>01310100</CEP>"
                                    "<UF>RJ</UF>")))
        << xml.toStdString();
    EXPECT_EQ(cte.dest.enderDest.UF, QStringLiteral("SP")); // the model keeps its own

    // a code of 0 with a name is looked up; EXTERIOR is not
    cte.rem.enderReme.cMun = 0;
    cte.rem.enderReme.xMun = QStringLiteral("Campinas");
    cte.exped.enderExped.cMun = 0;
    cte.exped.enderExped.xMun = QStringLiteral("EXTERIOR");
    w.GerarXml();
    xml = w.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMun>3509502</cMun><xMun>Campinas</xMun>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMun>0000000</cMun><xMun>EXTERIOR</xMun>")));

    // off: nothing looked up, the model's values written
    w.Opcoes.NormatizarMunicipios = false;
    w.GerarXml();
    xml = w.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<enderDest><xLgr>RUA DAS PALMEIRAS</xLgr><nro>250</nro><xBairro>CENTRO"
                                    "</xBairro><cMun>3304557</cMun><xMun/><CEP>01310100</CEP><UF>SP</UF>")));
    EXPECT_TRUE(w.Gerador.ListaDeAlertas.contains(
        QStringLiteral("TAG:<dest><enderDest> ID:#191/xMun(Nome do município) - Nenhum valor informado.")));
}

/*
 * Writes the sample notes of models 55 and 65 and checks the text against the official schema and
 * a stored reference. Each test fills a note, adds the fixed signature values, makes any change of
 * its own and only then runs the writer, which reads the note when GerarXml is called. The last
 * test goes the other way, with bad fields that both the writer and the schema must refuse.
 */
#include "Esquema.h"
#include "NotaTeste.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using qelt::test::AssinaturaFicticia;
using qelt::test::PreencherNota;

namespace {

QByteArray Xml(TNFeW& w) {
    return w.Gerador.ArquivoFormatoXML.toUtf8();
}

} // namespace

TEST(NFeW, NotaModelo55ValidaNoEsquemaOficial) {
    TNFe nota;
    PreencherNota(nota, 55);
    // This test does no signing, so the fixed values supply the signature element the schema asks
    // for.
    AssinaturaFicticia(nota);
    TNFeW w(nota);
    EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(Xml(w), qelt::test::EsquemaNFe()));
}

TEST(NFeW, NotaModelo65ValidaNoEsquemaOficial) {
    TNFe nota;
    PreencherNota(nota, 65);
    AssinaturaFicticia(nota);
    nota.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") +
                             QString(44, u'1') + QStringLiteral("|2|1|1|") + QString(40, u'A');
    nota.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    TNFeW w(nota);
    EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(qelt::test::ValidoNoEsquema(Xml(w), qelt::test::EsquemaNFe()));
    EXPECT_FALSE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dest>")));
}

TEST(NFeW, NotaInteiraConfereComReferencia) {
    TNFe nota;
    PreencherNota(nota, 55);
    AssinaturaFicticia(nota);
    TNFeW w(nota);
    // Indentation is on only for the stored reference, where it lets a difference show up line by
    // line.
    w.Gerador.Opcoes.IdentarXML = true;
    w.GerarXml();
    EXPECT_GOLDEN(Xml(w), QStringLiteral("fiscal/nfe/xml/golden/nfe55.xml"));
}

TEST(NFeW, NotaComAlertaTambemRecusadaPeloEsquema) {
    TNFe nota;
    PreencherNota(nota, 55);
    AssinaturaFicticia(nota);
    nota.Ide.natOp.clear();
    nota.Det[0].Prod.uCom = QStringLiteral("UNIDADE");
    TNFeW w(nota);
    // An alert makes GerarXml return false but does not stop the writing: the text is still
    // complete enough to be searched and validated below, with the empty field present as
    // <natOp/>.
    EXPECT_FALSE(w.GerarXml());
    const QString alertas = w.Gerador.ListaDeAlertas.join(u'\n');
    EXPECT_TRUE(alertas.contains(QStringLiteral(
        "TAG:<ide> ID:B04/natOp(Descrição da Natureza da Operação) - Nenhum valor informado.")));
    EXPECT_TRUE(alertas.contains(QStringLiteral("ID:I09/uCom(Unidade Comercial) - Tamanho maior que o máximo "
                                                "permitido [UNIDADE].")));
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<natOp/>")));
    EXPECT_FALSE(qelt::test::ValidoNoEsquema(Xml(w), qelt::test::EsquemaNFe()));
}

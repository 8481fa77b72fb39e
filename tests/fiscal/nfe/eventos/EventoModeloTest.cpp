// The event model: derived values and the conditions-of-use default.
#include "EventosTeste.h"

#include "fiscal/nfe/eventos/EventoNFeModelo.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// The tests set fields of the event model and read back what it derives from them: the issuing
// body from the note's key, the standard conditions-of-use text, and the code, description and
// display name of an event kind. Nothing is written or parsed here, but the batch writer relies on
// these values. Two of them depend on how a field was set, since an explicit body wins over the
// key and the standard text appears only once an empty text has been assigned.
TEST(EventoModelo, OrgaoFallsBackToTheKeyState) {
    TInfEvento ev;
    EXPECT_EQ(ev.cOrgao(), 0);
    ev.chNFe = teste::kChave55;
    EXPECT_EQ(ev.cOrgao(), 35);
    // An explicit body wins over the state in the key: 91 is returned although the key says 35.
    ev.SetcOrgao(91);
    EXPECT_EQ(ev.cOrgao(), 91);
    // Setting 0 hands the choice back to the key. This key starts with XX, which is no number, so
    // the result is 0 and not an error.
    ev.SetcOrgao(0);
    ev.chNFe = QStringLiteral("XX1234");
    EXPECT_EQ(ev.cOrgao(), 0);
}

TEST(EventoModelo, ConditionsOfUseDefaultOnlyThroughAssignment) {
    TDetEvento d;
    EXPECT_TRUE(d.xCondUso().isEmpty());
    // Assigning an empty text is what asks for the standard wording; an event whose field was
    // never assigned keeps it empty, and a text of its own is kept as given.
    d.SetxCondUso(QString());
    EXPECT_EQ(d.xCondUso(), CondicaoUsoCCe());
    EXPECT_TRUE(
        d.xCondUso().startsWith(QStringLiteral("A Carta de Correcao e disciplinada pelo paragrafo 1o-A")));
    EXPECT_TRUE(d.xCondUso().endsWith(QStringLiteral("III - a data de emissao ou de saida.")));
    d.SetxCondUso(QStringLiteral("Outro texto"));
    EXPECT_EQ(d.xCondUso(), QStringLiteral("Outro texto"));
}

TEST(EventoModelo, KindTexts) {
    struct Caso {
        TpcnTpEvento tipo;
        QString codigo;
        QString desc;
        QString nome;
    };
    // Each kind has three texts: the numeric code, the description that goes into the XML and the
    // name for display. The last two may differ, as in "Cancelamento" and "CANCELAMENTO DE NF-e".
    // An unmapped kind gives -99999, no description and "Não Definido".
    const Caso casos[] = {
        {teCCe, QStringLiteral("110110"), QStringLiteral("Carta de Correcao"),
         QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA")},
        {teCancelamento, QStringLiteral("110111"), QStringLiteral("Cancelamento"),
         QStringLiteral("CANCELAMENTO DE NF-e")},
        {teCancSubst, QStringLiteral("110112"), QStringLiteral("Cancelamento por substituicao"),
         QStringLiteral("Cancelamento por substituicao")},
        {teManifDestCiencia, QStringLiteral("210210"), QStringLiteral("Ciencia da Operacao"),
         QStringLiteral("CIÊNCIA DA OPERAÇÃO")},
        {teEPECNFe, QStringLiteral("110140"), QStringLiteral("EPEC"), QStringLiteral("EPEC")},
        {teCanPedProrrog2, QStringLiteral("111503"), QStringLiteral("Cancelamento de Pedido de Prorrogacao"),
         QStringLiteral("Cancelamento de Pedido de Prorrogacao")},
        {teConcFinanceira, QStringLiteral("110750"), QStringLiteral("ECONF"), QStringLiteral("ECONF")},
        {teCancConcFinanceira, QStringLiteral("110751"),
         QStringLiteral("Cancelamento Conciliação Financeira"),
         QStringLiteral("Cancelamento Conciliação Financeira")},
        {teNaoMapeado, QStringLiteral("-99999"), QString(), QStringLiteral("Não Definido")},
    };
    for (const Caso& c : casos) {
        TInfEvento ev;
        ev.tpEvento = c.tipo;
        EXPECT_EQ(ev.TipoEvento(), c.codigo);
        EXPECT_EQ(ev.DescEvento(), c.desc) << c.codigo.toStdString();
        EXPECT_EQ(TInfEvento::DescricaoTipoEvento(c.tipo), c.nome);
    }
    // A kind can lack a description without being unmapped, and display names are a separate
    // lookup: teMDFeCancelado2 has one while teCTeSubstituicao falls to "Não Definido".
    TInfEvento semDescricao;
    semDescricao.tpEvento = teCTeSubstituicao;
    EXPECT_TRUE(semDescricao.DescEvento().isEmpty());
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(teCTeSubstituicao), QStringLiteral("Não Definido"));
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(teMDFeCancelado2), QStringLiteral("MDF-e Cancelado"));
}

} // namespace

// The request of each CT-e event kind, signed and checked against the official schemas, and
// read back whole.
#include "EventosCTeTeste.h"

#include "fiscal/cte/eventos/RetEventoCTe.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// The detail group alone, in the CT-e namespace, as its own schema takes it.
QByteArray Detalhe(const QByteArray& xml, const char* grupo) {
    // The tags are matched whole, '>' included, so the group is found where its opening tag
    // carries no attribute. Only the first occurrence of each tag counts.
    const QByteArray abre = QByteArray("<") + grupo + '>';
    const QByteArray fecha = QByteArray("</") + grupo + '>';
    const qsizetype a = xml.indexOf(abre), f = xml.indexOf(fecha);
    // A group that is missing gives an empty array, which the test below asserts against before it
    // validates.
    if (a < 0 || f < 0) return {};
    QByteArray d = xml.mid(a, f + fecha.size() - a);
    // Inside the request the group inherits its namespace from an ancestor; cut out alone it would
    // have none and its schema would not match it. The text goes in just before the '>' of the
    // opening tag: "<evGTV>" has 7 characters, so the insertion is at 6.
    d.insert(abre.size() - 1, " xmlns=\"http://www.portalfiscal.inf.br/cte\"");
    return d;
}

} // namespace

// Each row pairs a kind with the tag of its detail group and the schema of that group alone. A new
// kind needs a row here and its fields in PreencherEvento and CopiarEvento.
TEST(EventoCTe, OnzeTiposAssinadosValidosNosEsquemasELidosDeVolta) {
    const struct {
        TpcnTpEvento tipo;
        const char* grupo;
        const char* esquema;
    } casos[] = {
        {teCancelamento, "evCancCTe", "evCancCTe_v4.00"},
        {teCCe, "evCCeCTe", "evCCeCTe_v4.00"},
        {teEPEC, "evEPECCTe", "evEPECCTe_v4.00"},
        {teMultiModal, "evRegMultimodal", "evRegMultimodal_v4.00"},
        {tePrestDesacordo, "evPrestDesacordo", "evPrestDesacordo_v4.00"},
        {teCancPrestDesacordo, "evCancPrestDesacordo", "evCancPrestDesacordo_v4.00"},
        {teGTV, "evGTV", "evGTV_v4.00"},
        {teComprEntrega, "evCECTe", "evCECTe_v4.00"},
        {teCancComprEntrega, "evCancCECTe", "evCancCECTe_v4.00"},
        {teInsucessoEntregaCTe, "evIECTe", "evIECTe_v4.00"},
        {teCancInsucessoEntregaCTe, "evCancIECTe", "evCancIECTe_v4.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        TEventoCTe w;
        w.Versao = QStringLiteral("4.00");
        TInfEvento& ev = w.Evento.New()->InfEvento;
        PreencherEvento(ev, c.tipo);
        // Must follow PreencherEvento, which puts another CNPJ in this field.
        ev.detEvento.CNPJCPF = QStringLiteral("11222333000181");
        ASSERT_TRUE(w.GerarXml());
        EXPECT_TRUE(w.ListaDeAlertas.isEmpty()) << w.ListaDeAlertas.join(u'\n').toStdString();
        // The Id joins the type code, the 44-digit key and the sequence padded to three digits, so
        // nSeqEvento 1 ends it as 001.
        EXPECT_EQ(ev.Id, QStringLiteral("ID") + ev.TipoEvento() + kChaveEvento + QStringLiteral("001"));
        const QByteArray assinado = AssinarEvento(w.XmlEnvio);
        EXPECT_TRUE(ValidoCTe400(assinado, QStringLiteral("eventoCTe_v4.00")));
        const QByteArray detalhe = Detalhe(assinado, c.grupo);
        ASSERT_FALSE(detalhe.isEmpty());
        EXPECT_TRUE(ValidoCTe400(detalhe, QLatin1String(c.esquema)));

        TRetEventoCTe r;
        // The reader gets the signed request itself, with no answer around it, so what it finds
        // lands in InfEvento and signature.
        r.XmlRetorno = QString::fromUtf8(assinado);
        ASSERT_TRUE(r.LerXml());
        EXPECT_FALSE(r.signature.SignatureValue.isEmpty());
        EXPECT_EQ(r.InfEvento.versaoEvento, QStringLiteral("4.00"));
        EXPECT_EQ(r.InfEvento.detEvento.descEvento, ev.DescEvento());
        // Every value written is read back: the event read writes the same request.
        TEventoCTe outra;
        outra.Versao = w.Versao;
        CopiarEvento(r.InfEvento, outra.Evento.New()->InfEvento);
        outra.GerarXml();
        // Both texts are unsigned, since AssinarEvento returns new bytes and leaves XmlEnvio as it
        // was. A field lost by the reader, or left out of CopiarEvento, shows up here as a
        // difference.
        EXPECT_EQ(outra.XmlEnvio.toStdString(), w.XmlEnvio.toStdString());
    }
}

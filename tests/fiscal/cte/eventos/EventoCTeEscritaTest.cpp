// The request writer's rules: Id, author, position, alerts, layout differences, file names.
#include "EventosCTeTeste.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// Sets the layout version before writing, since the same event gives different text under 2.00,
// 3.00 and 4.00. One request object can be written repeatedly this way, and the text returned is
// that of the latest call.
QString Escrever(TEventoCTe& w, const QString& versao, int indice = 0) {
    w.Versao = versao;
    w.GerarXml(indice);
    return w.XmlEnvio;
}

// Looks for a part of the message, so a test doesn't depend on the tag and field names around it.
bool TemAlerta(const TEventoCTe& w, const QString& texto) {
    for (const QString& a : w.ListaDeAlertas)
        if (a.contains(texto)) return true;
    return false;
}

} // namespace

TEST(EventoCTeEscrita, IdAutorOrgaoEEventoPedidoPelaPosicao) {
    TEventoCTe w;
    for (int i = 0; i < 3; ++i) {
        TInfEvento& ev = w.Evento.New()->InfEvento;
        PreencherEvento(ev, teCancelamento);
        // Different sequence numbers, 1 to 3, show in the text which of the three events was
        // written.
        ev.nSeqEvento = i + 1;
        ev.CNPJ.clear(); // the issuer's, from the key
    }
    QString xml = Escrever(w, QStringLiteral("3.00"));
    // The Id is the letters ID, 6 digits of event type, 44 of key and the sequence number. Layout
    // 3.00 gives the sequence 2 digits, making 54; layout 4.00 gives it 3, making 55.
    EXPECT_EQ(w.Evento[0].InfEvento.Id.size(), 54);
    EXPECT_TRUE(w.Evento[0].InfEvento.Id.endsWith(QLatin1String("01")));
    EXPECT_TRUE(xml.contains(QLatin1String("<cOrgao>35</cOrgao>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<CNPJ>11222333000181</CNPJ>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<dhEvento>2025-03-14T10:30:00-03:00</dhEvento>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<detEvento versaoEvento=\"3.00\"><evCancCTe>")));
    // Each event of the list is written on its own, by position.
    xml = Escrever(w, QStringLiteral("4.00"), 2);
    EXPECT_EQ(w.Evento[2].InfEvento.Id.size(), 55);
    EXPECT_TRUE(xml.contains(QLatin1String("<nSeqEvento>3</nSeqEvento>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<nSeqEvento>1</nSeqEvento>")));
    EXPECT_TRUE(Escrever(w, QStringLiteral("4.00")).contains(QLatin1String("<nSeqEvento>1</nSeqEvento>")));
    // Positions start at 0, so three events allow 0 to 2, and position 3 throws instead of writing
    // an empty request.
    EXPECT_THROW(w.GerarXml(3), EVizeException);

    // A CPF issuer: series 920 gives the last 11 digits of the key's document.
    TEventoCTe cpf;
    TInfEvento& ev = cpf.Evento.New()->InfEvento;
    PreencherEvento(ev, teCancelamento);
    ev.CNPJ.clear();
    // The document field of this key is 00012345678909, 14 digits padded with zeros on the left.
    // With 920 in the series field, its last 11 digits, 12345678909, are written as a CPF instead
    // of a CNPJ.
    ev.chCTe = QStringLiteral("35250300012345678909579200000000421123456780");
    ev.SetcOrgao(0);
    xml = Escrever(cpf, QStringLiteral("4.00"));
    EXPECT_TRUE(xml.contains(QLatin1String("<CPF>12345678909</CPF>")));
    // A short key: both alerts, and the Id is written anyway.
    ev.chCTe = QStringLiteral("3525");
    // A bad key is reported through the alerts and the call returns normally, so the list has to
    // be read before a request is sent.
    Escrever(cpf, QStringLiteral("4.00"));
    EXPECT_TRUE(TemAlerta(cpf, QStringLiteral("ID de Evento inválido")));
    EXPECT_TRUE(TemAlerta(cpf, QStringLiteral("Chave de CT-e inválida")));
}

TEST(EventoCTeEscrita, CartaDeCorrecaoTomadorDaEPECInsucessoELimites) {
    TEventoCTe cce;
    TInfEvento& c = cce.Evento.New()->InfEvento;
    PreencherEvento(c, teCCe);
    // The second correction leaves its item number unset, and the tag is then left out: it is
    // counted once for two corrections. Where it is present, 3 is padded to 03.
    c.detEvento.infCorrecao.New()->grupoAlterado = QStringLiteral("ide");
    QString xml = Escrever(cce, QStringLiteral("4.00"));
    EXPECT_TRUE(xml.contains(QLatin1String("<nroItemAlterado>03</nroItemAlterado>")));
    EXPECT_EQ(xml.count(QLatin1String("<nroItemAlterado>")), 1);
    EXPECT_TRUE(
        xml.contains(QLatin1String("<xCondUso>") + CondicaoUsoCCeCTe() + QLatin1String("</xCondUso>")));
    // This event doesn't go through PreencherEvento, so its usage condition stays empty. The
    // writer doesn't put in the standard text by itself: it writes the empty element and adds an
    // alert.
    TEventoCTe semCondicao;
    TInfEvento& s = semCondicao.Evento.New()->InfEvento;
    s.chCTe = kChaveEvento;
    s.tpEvento = teCCe;
    xml = Escrever(semCondicao, QStringLiteral("4.00"));
    EXPECT_TRUE(xml.contains(QLatin1String("<xCondUso></xCondUso>")) ||
                xml.contains(QLatin1String("<xCondUso/>")));
    EXPECT_TRUE(TemAlerta(semCondicao, QStringLiteral("Nenhum valor informado")));

    TEventoCTe epec;
    TInfEvento& e = epec.Evento.New()->InfEvento;
    PreencherEvento(e, teEPEC);
    e.detEvento.tpCTe = tcComplemento; // the request writes 0 whatever it holds
    // Layout 2.00 names the taker's group toma04 and leaves out tpCTe and dhEmi; layout 4.00 names
    // it toma4 and writes both.
    xml = Escrever(epec, QStringLiteral("2.00"));
    EXPECT_TRUE(xml.contains(QLatin1String("<toma04><toma>4</toma><UF>SP</UF>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<tpCTe>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<dhEmi>")));
    // The state registration is reduced to its digits in the request. Cleared, as a few lines
    // below, it has no element at all.
    e.detEvento.IE = QStringLiteral("110.042.490.114");
    xml = Escrever(epec, QStringLiteral("4.00"));
    EXPECT_TRUE(xml.contains(QLatin1String("<toma4>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<IE>110042490114</IE>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<tpCTe>0</tpCTe><dhEmi>2025-03-14T09:30:00-03:00</dhEmi>")));
    e.detEvento.IE.clear();
    EXPECT_FALSE(Escrever(epec, QStringLiteral("4.00")).contains(QLatin1String("<IE>")));

    TEventoCTe ie;
    TInfEvento& i = ie.Evento.New()->InfEvento;
    PreencherEvento(i, teInsucessoEntregaCTe);
    // With this reason the justification element is left out, and its absence raises no alert.
    i.detEvento.tpMotivo = tmRecusa;
    // An unset date is still written, as 30 December 1899, the zero day of Delphi's date type, and
    // the alert list stays empty.
    i.detEvento.dhHashTentativaEntrega = QDateTime();
    xml = Escrever(ie, QStringLiteral("4.00"));
    EXPECT_FALSE(xml.contains(QLatin1String("xJustMotivo")));
    EXPECT_TRUE(xml.contains(QLatin1String("<dhHashTentativaEntrega>1899-12-30T00:00:00")));
    EXPECT_TRUE(ie.ListaDeAlertas.isEmpty()) << ie.ListaDeAlertas.join(u'\n').toStdString();

    TEventoCTe gtv;
    TInfEvento& g = gtv.Evento.New()->InfEvento;
    PreencherEvento(g, teGTV);
    // The loop adds 990 entries to the one PreencherEvento made, which gives 991, one above the
    // limit. The writer doesn't cut the list: all 991 are written and the alert reports the
    // excess.
    for (int n = 1; n < 991; ++n)
        g.detEvento.infGTV.New()->nDoc = QStringLiteral("%1").arg(n, 20, 10, QChar(u'0'));
    xml = Escrever(gtv, QStringLiteral("4.00"));
    EXPECT_EQ(xml.count(QLatin1String("<infGTV>")), 991);
    EXPECT_TRUE(
        TemAlerta(gtv, QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 990")));
}

TEST(EventoCTeEscrita, TipoSemDetalheDescricoesENomesDeArquivo) {
    TEventoCTe w;
    w.idLote = 15;
    TInfEvento& ev = w.Evento.New()->InfEvento;
    PreencherEvento(ev, teEncerramento);
    const QString xml = Escrever(w, QStringLiteral("4.00"));
    // An event type without details of its own still needs the detEvento element with its version,
    // and an empty element may be written in either of two equivalent forms.
    EXPECT_TRUE(xml.contains(QLatin1String("<detEvento versaoEvento=\"4.00\"/>")) ||
                xml.contains(QLatin1String("<detEvento versaoEvento=\"4.00\"></detEvento>")));
    // The cancellation file is named after the batch number, 15, while the EPEC file is named
    // after the key of the event.
    EXPECT_EQ(w.ObterNomeArquivo(teCancelamento), QStringLiteral("15-can-eve.xml"));
    EXPECT_EQ(w.ObterNomeArquivo(teEPEC), kChaveEvento + QStringLiteral("-ped-epec.xml"));
    try {
        // A type with no file name rule throws EventoException, so a caller can't count on a name
        // for each event type.
        w.ObterNomeArquivo(teComprEntrega);
        ADD_FAILURE() << "no exception";
    } catch (const EventoException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    }
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(teCancelamento), QStringLiteral("CANCELAMENTO DO CT-e"));
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(teNaoMapeado), QStringLiteral("Não Definido"));
    ev.tpEvento = tePrestDesacordo;
    EXPECT_EQ(ev.DescEvento(), QStringLiteral("Prestacao do Servico em Desacordo"));
    // With the stored code at 0, the value has to come from the key, and AB holds no number, so
    // the result is 0 and not an exception.
    ev.SetcOrgao(0);
    ev.chCTe = QStringLiteral("AB");
    EXPECT_EQ(ev.cOrgao(), 0);
}

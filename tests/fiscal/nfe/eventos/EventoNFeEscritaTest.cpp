// The event batch writer: every kind against the published schemas, the alerts, the
// author and identifier rules, and the file names.
#include "EventosTeste.h"

#include "fiscal/nfe/eventos/EventoNFe.h"
#include "support/Mensagem.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// Events are added to a batch through TLoteTeste, the batch is written, and the tests inspect the
// XML, the identifiers left in the events and the list of alerts. The writer reports bad content
// as alerts and still writes it, so a test must look at both the text and the alerts. CasosTipos
// gives one filled example per event layout; the parameterised suite checks each against the
// schemas, and a later test reuses the kinds with empty events. The remaining tests cover the
// author, recipient, limits, accents, time zone and file name rules.
const QDateTime kMomento(QDate(2024, 2, 12), QTime(9, 30, 0));
const QString kHash = QStringLiteral("Vq8kY2Mz0CIqPCvUAjA3dBL2pYQ=");

// A batch in homologation with fixed offsets.
struct TLoteTeste {
    TEventoNFe lote;
    TLoteTeste() {
        lote.Versao = QStringLiteral("1.00");
        lote.idLote = 4711;
        // A manual offset keeps the expected texts the same on any machine, whatever its own time
        // zone.
        lote.TimeZoneConf.SetModoDeteccao(tzManual);
        lote.TimeZoneConf.SetTimeZoneStr(QStringLiteral("-03:00"));
    }
    // Adds an event with the common fields filled and returns a reference into the batch, so the
    // caller completes it in place before Gerar. The body is not set, which leaves it to be
    // derived from the key.
    TInfEvento& Novo(TpcnTpEvento tipo, const QString& chave = kChave55, const QString& cnpj = kCNPJ) {
        TInfEvento& ev = lote.Evento.New()->InfEvento;
        ev.tpAmb = taHomologacao;
        ev.chNFe = chave;
        ev.CNPJ = cnpj;
        ev.tpEvento = tipo;
        ev.nSeqEvento = 1;
        ev.dhEvento = kMomento;
        ev.detEvento.verAplic = QStringLiteral("Qelt 1.0");
        return ev;
    }
    // Returns the text only; problems found on the way must be read from ListaDeAlertas.
    QString Gerar() {
        lote.GerarXml();
        return lote.XmlEnvio;
    }
    // Looks for a fragment, so a test can name the field and the message without the whole alert
    // line.
    bool TemAlerta(const QString& trecho) const {
        for (const QString& a : lote.ListaDeAlertas)
            if (a.contains(trecho)) return true;
        return false;
    }
};

// The detail element alone, in the NF-e namespace, for its own schema.
QByteArray DetalheDe(const QString& envio) {
    // The lazy match ends at the first closing tag, so in a batch of several events only the first
    // detail is returned. A dot does not match a line break, which is enough because the writer
    // puts none in the text.
    static const QRegularExpression re(QStringLiteral("<detEvento .*?</detEvento>"));
    QString det = re.match(envio).captured();
    // Inside the batch the detail inherits its namespace from the enclosing elements. Cut out
    // alone it would have none and fail its schema, so the declaration is added here.
    det.replace(QLatin1String("<detEvento "),
                QLatin1String("<detEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "));
    return det.toUtf8();
}

// Finds the first element with this tag and no attributes, and gives an empty text when there is
// none.
QString Elemento(const QString& xml, const QString& tag) {
    const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(tag));
    return re.match(xml).captured(1);
}

// One event kind with what is needed to fill and check it. The name becomes part of a googletest
// name, so it must be unique and made of letters and digits.
struct TCasoTipo {
    const char* nome;
    TpcnTpEvento tipo;
    const char* esquema;
    // The key also selects the model: EPEC appears twice in the table, with a key of model 55 and
    // one of model 65, because the two have different detail schemas.
    QString chave;
    std::function<void(TDetEvento&)> preencher;
};

// A static inside the function is built on first use, and the same table serves the parameterised
// suite and the test of empty events.
const std::vector<TCasoTipo>& CasosTipos() {
    static const std::vector<TCasoTipo> casos{
        {"CCe", teCCe, "e110110_v1.00", kChave55,
         [](TDetEvento& d) {
             d.xCorrecao = QStringLiteral("Peso bruto correto: 12,5 kg");
             // Without this assignment the conditions of use would stay empty; assigning an empty
             // text loads the standard one.
             d.SetxCondUso(QString());
         }},
        {"Cancelamento", teCancelamento, "e110111_v1.00", kChave55,
         [](TDetEvento& d) {
             d.nProt = QStringLiteral("135240000012345");
             d.xJust = QStringLiteral("Venda desfeita a pedido do cliente");
         }},
        {"CancSubst", teCancSubst, "e110112_v1.00", kChave65,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.nProt = QStringLiteral("135240000012345");
             d.xJust = QStringLiteral("Nota emitida em duplicidade no caixa");
             d.chNFeRef = kChave65;
         }},
        {"Confirmacao", teManifDestConfirmacao, "e210200_v1.00", kChave55, [](TDetEvento&) {}},
        {"Ciencia", teManifDestCiencia, "e210210_v1.00", kChave55, [](TDetEvento&) {}},
        {"Desconhecimento", teManifDestDesconhecimento, "e210220_v1.00", kChave55, [](TDetEvento&) {}},
        {"OperNaoRealizada", teManifDestOperNaoRealizada, "e210240_v1.00", kChave55,
         [](TDetEvento& d) { d.xJust = QStringLiteral("Mercadoria devolvida na portaria"); }},
        {"EPECNFe", teEPECNFe, "e110140NFe_v1.00", kChave55,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.dhEmi = kMomento;
             d.tpNF = tnSaida;
             d.IE = QStringLiteral("110042490114");
             d.dest.UF = QStringLiteral("MG");
             // Given with punctuation on purpose: the detail must still pass its schema, so the
             // writer has to reduce it to the fourteen digits.
             d.dest.CNPJCPF = QStringLiteral("99.999.999/0001-91");
             d.dest.IE = QStringLiteral("0623079040081");
             d.vNF = 1500.5;
             d.vICMS = 180.06;
             d.vST = 12.3;
         }},
        {"EPECNFCe", teEPECNFe, "e110140NFCe_v1.00", kChave65,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.dhEmi = kMomento;
             d.tpNF = tnSaida;
             d.IE = QStringLiteral("110042490114");
             d.dest.UF = QStringLiteral("SP");
             // Eleven digits make this a CPF, so the recipient is written with that element
             // instead of CNPJ.
             d.dest.CNPJCPF = kCPF;
             d.vNF = 89.9;
             d.vICMS = 16.18;
         }},
        {"PedProrrog1", tePedProrrog1, "e111500_v1.00", kChave55,
         [](TDetEvento& d) {
             d.nProt = QStringLiteral("135240000012345");
             auto* i = d.itemPedido.New();
             // The pointer is used again for the second item, so the first must be complete before
             // New is called. Item numbers may skip, here 1 and then 3.
             i->numItem = 1;
             i->qtdeItem = 2.5;
             i = d.itemPedido.New();
             i->numItem = 3;
             i->qtdeItem = 10;
         }},
        {"PedProrrog2", tePedProrrog2, "e111501_v1.00", kChave55,
         [](TDetEvento& d) {
             d.nProt = QStringLiteral("135240000012345");
             auto* i = d.itemPedido.New();
             i->numItem = 2;
             i->qtdeItem = 1;
         }},
        {"CanPedProrrog1", teCanPedProrrog1, "e111502_v1.00", kChave55,
         [](TDetEvento& d) {
             // The identifier of the request being cancelled has the same form as any event's: ID,
             // the six-digit code, the key and the sequence, or 2 + 6 + 44 + 2 = 54 characters.
             // The code is that of the request, 111500, not of this cancellation, 111502.
             d.idPedidoCancelado = QStringLiteral("ID111500") + kChave55 + QStringLiteral("01");
             d.nProt = QStringLiteral("135240000012399");
         }},
        {"CanPedProrrog2", teCanPedProrrog2, "e111503_v1.00", kChave55,
         [](TDetEvento& d) {
             // The second kind of request is referred to by its own code, 111501.
             d.idPedidoCancelado = QStringLiteral("ID111501") + kChave55 + QStringLiteral("01");
             d.nProt = QStringLiteral("135240000012399");
         }},
        {"ComprEntrega", teComprEntregaNFe, "e110130_v1.00", kChave55,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.dhEntrega = kMomento;
             d.nDoc = QStringLiteral("123456789");
             d.xNome = QStringLiteral("José da Silva");
             d.latGPS = -23.550519;
             d.longGPS = -46.633309;
             d.hashComprovante = kHash;
             d.dhHashComprovante = kMomento;
         }},
        {"CancComprEntrega", teCancComprEntregaNFe, "e110131_v1.00", kChave55,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.nProtEvento = QStringLiteral("135240000099010");
         }},
        {"AtorInteressado", teAtorInteressadoNFe, "e110150_v1.00", kChave55,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.tpAutor = taEmpresaEmitente;
             d.autXML.New()->CNPJCPF = QStringLiteral("99999999000191");
             d.tpAutorizacao = taPermite;
         }},
        {"InsucessoEntrega", teInsucessoEntregaNFe, "e110192_v1.00", kChave55,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 92;
             d.UF = QStringLiteral("SP");
             d.dhTentativaEntrega = kMomento;
             d.nTentativa = 2;
             // With tmOutro the justification below is written; for another reason it is left out,
             // as a later test shows.
             d.tpMotivo = tmOutro;
             d.xJustMotivo = QStringLiteral("Portão fechado e ninguém atendeu");
             d.latGPS = -23.5;
             d.longGPS = -46.6;
             d.hashTentativaEntrega = kHash;
             d.dhHashTentativaEntrega = kMomento;
         }},
        {"CancInsucessoEntrega", teCancInsucessoEntregaNFe, "e110193_v1.00", kChave55,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 92;
             d.nProtEvento = QStringLiteral("135240000099011");
         }},
        {"ConcFinanceira", teConcFinanceira, "e110750_v1.00", kChave55,
         [](TDetEvento& d) {
             auto* p = d.detPag.New();
             p->indPag = ipVista;
             p->tPag = fpCartaoCredito;
             p->vPag = 9876.5;
             p->dPag = kMomento;
             p->CNPJPag = kCNPJ;
             p->UFPag = QStringLiteral("SP");
             p->tBand = bcVisa;
             p->cAut = QStringLiteral("A1B2C3");
             p = d.detPag.New();
             // The second payment has no indicator, card data or payer and names a receiver
             // instead, so both shapes of the group go through the schema.
             p->indPag = ipNenhum;
             p->tPag = fpDinheiro;
             p->vPag = 10;
             p->dPag = kMomento;
             p->CNPJReceb = kCNPJDest;
             p->UFReceb = QStringLiteral("MG");
         }},
        {"CancConcFinanceira", teCancConcFinanceira, "e110751_v1.00", kChave55,
         [](TDetEvento& d) { d.nProtEvento = QStringLiteral("135240000099012"); }},
    };
    return casos;
}

class EventoPorTipo : public ::testing::TestWithParam<TCasoTipo> {};

TEST_P(EventoPorTipo, WritesSignsAndValidatesBatchAndDetail) {
    const TCasoTipo& caso = GetParam();
    TLoteTeste t;
    // Compares positions in the enumeration, so it holds only while the manifestation kinds stay
    // next to each other between these two. They are sent by the recipient, hence the other CNPJ.
    const bool manifestacao = caso.tipo >= teManifDestConfirmacao && caso.tipo <= teManifDestOperNaoRealizada;
    TInfEvento& ev = t.Novo(caso.tipo, caso.chave, manifestacao ? kCNPJDest : kCNPJ);
    // Left alone, the body would come from the key's state, 35; manifestations name 91.
    if (manifestacao) ev.SetcOrgao(91);
    caso.preencher(ev.detEvento);
    const QString envio = t.Gerar();

    // A complete event must raise no alert; the joined list is printed so that a failure shows
    // which field caused it.
    EXPECT_TRUE(t.lote.ListaDeAlertas.isEmpty()) << t.lote.ListaDeAlertas.join(u'\n').toStdString();
    // The identifier is filled while the batch is written, so it can be read from the event only
    // after Gerar.
    EXPECT_EQ(ev.id, QStringLiteral("ID") + ev.TipoEvento() + caso.chave + QStringLiteral("01"));
    EXPECT_TRUE(ValidoNoEsquema(DetalheDe(envio), QLatin1String(caso.esquema)));
    // The schema for the batch requires a signature in each event, so the text is signed before
    // validation. The detail is checked apart, against the schema of its own kind.
    EXPECT_TRUE(ValidoNoEsquema(AssinarEventos(envio), QStringLiteral("envEvento_v1.00")));
    EXPECT_EQ(Elemento(envio, QStringLiteral("descEvento")), ev.DescEvento());
    EXPECT_EQ(Elemento(envio, QStringLiteral("dhEvento")), QStringLiteral("2024-02-12T09:30:00-03:00"));
}

// The case name replaces the running index in the test name, so a failure tells the event kind.
INSTANTIATE_TEST_SUITE_P(Tipos, EventoPorTipo, ::testing::ValuesIn(CasosTipos()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(EventoNFeEscrita, BatchLayoutAndTextWithoutLineBreaks) {
    TLoteTeste t;
    TInfEvento& ev = t.Novo(teCCe);
    // Covers the three line endings, CR LF, CR alone and LF alone, plus characters that need
    // escaping. A break left in the text would change what is signed.
    ev.detEvento.xCorrecao = QStringLiteral("Linha um\r\nLinha dois\rLinha tres\nfim & <ok>");
    ev.detEvento.SetxCondUso(QString());
    const QString envio = t.Gerar();
    EXPECT_FALSE(envio.contains(u'\n'));
    EXPECT_FALSE(envio.contains(u'\r'));
    EXPECT_TRUE(envio.startsWith(QStringLiteral(
        "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>4711</idLote>"
        "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento Id=\"ID110110")));
    // The body was never set; 35 is the state at the start of the key.
    EXPECT_TRUE(
        envio.contains(QStringLiteral("<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>")));
    EXPECT_TRUE(envio.contains(QStringLiteral("<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"
                                              "<verEvento>1.00</verEvento><detEvento versao=\"1.00\">")));
    EXPECT_TRUE(envio.contains(QStringLiteral("fim &amp; &lt;ok&gt;")));
    EXPECT_EQ(Elemento(envio, QStringLiteral("xCondUso")), CondicaoUsoCCe());
    EXPECT_TRUE(ValidoNoEsquema(DetalheDe(envio), QStringLiteral("e110110_v1.00")));
}

TEST(EventoNFeEscrita, EmptyBatchHasOnlyTheBatchNumber) {
    TLoteTeste t;
    // An empty batch counts as a success, with neither an event nor an alert.
    EXPECT_TRUE(t.lote.GerarXml());
    EXPECT_EQ(t.lote.XmlEnvio, QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                              "versao=\"1.00\"><idLote>4711</idLote></envEvento>"));
    EXPECT_TRUE(t.lote.ListaDeAlertas.isEmpty());
}

TEST(EventoNFeEscrita, EventIdentifierBySequenceAndKey) {
    struct Caso {
        QString chave;
        int seq;
        QString sufixo;
        bool alerta;
    };
    // The sequence is padded to two digits but never cut: 7 gives 07 and 120 gives 120, one
    // character longer and still accepted. Without a key the identifier is just ID110110 and 01,
    // which raises the alert.
    for (const Caso& c :
         {Caso{kChave55, 1, QStringLiteral("01"), false}, Caso{kChave55, 7, QStringLiteral("07"), false},
          Caso{kChave55, 120, QStringLiteral("120"), false},
          Caso{QString(), 1, QStringLiteral("01"), true}}) {
        TLoteTeste t;
        TInfEvento& ev = t.Novo(teCCe, c.chave);
        ev.nSeqEvento = c.seq;
        t.Gerar();
        EXPECT_EQ(ev.id, QStringLiteral("ID110110") + c.chave + c.sufixo);
        EXPECT_EQ(t.TemAlerta(QStringLiteral("ID:HP07/ID() - ID de Evento inválido")), c.alerta) << c.seq;
    }
    TLoteTeste vazio;
    vazio.Novo(teCCe, QString());
    vazio.Gerar();
    // Two letters, six digits of code and two of sequence make 10 characters, against 54 with a
    // key.
    EXPECT_EQ(vazio.lote.Evento[0].InfEvento.id.size(), 10);
    EXPECT_TRUE(vazio.TemAlerta(QStringLiteral("Chave de NF-e inválida")));
}

TEST(EventoNFeEscrita, AuthorFromCNPJOrKey) {
    struct Caso {
        TpcnTpEvento tipo;
        QString chave;
        QString cnpj;
        QString esperado;
    };
    // A CPF padded with three zeros has the fourteen digits of a CNPJ, the form in which it fills
    // the issuer's place in a key.
    const QString cpfComZeros = QStringLiteral("000") + kCPF;
    // With no author given, the issuer is taken from the key, as CNPJ or CPF according to the key.
    // A padded CPF is cut back to eleven digits in a cancellation, but in a manifestation the same
    // fourteen digits stay a CNPJ. Otherwise punctuation is dropped and the length decides.
    const Caso casos[] = {
        {teCancelamento, kChave55, QString(), QStringLiteral("<CNPJ>11222333000181</CNPJ>")},
        {teCancelamento, kChave920, QString(), QStringLiteral("<CPF>12345678909</CPF>")},
        {teCancelamento, kChave920, cpfComZeros, QStringLiteral("<CPF>12345678909</CPF>")},
        {teManifDestCiencia, kChave920, cpfComZeros, QStringLiteral("<CNPJ>00012345678909</CNPJ>")},
        {teCCe, kChave55, QStringLiteral("11.222.333/0001-81"),
         QStringLiteral("<CNPJ>11222333000181</CNPJ>")},
        {teCCe, kChave55, kCPF, QStringLiteral("<CPF>12345678909</CPF>")},
    };
    for (const Caso& c : casos) {
        TLoteTeste t;
        t.Novo(c.tipo, c.chave, c.cnpj);
        EXPECT_TRUE(t.Gerar().contains(c.esperado)) << c.esperado.toStdString();
    }
    TLoteTeste invalido;
    // The check digits for this root are 81, so the final 00 raises the alert for a CNPJ.
    invalido.Novo(teCCe, kChave55, QStringLiteral("11222333000100"));
    invalido.Gerar();
    EXPECT_TRUE(invalido.TemAlerta(QStringLiteral("ID:HP10/CNPJ(CNPJ(MF)) - Conteúdo inválido")));
    TLoteTeste cpfInvalido;
    // 123456789 calls for the digits 09, and the final 00 is refused under the separate identifier
    // for CPF.
    cpfInvalido.Novo(teCCe, kChave55, QStringLiteral("12345678900"));
    cpfInvalido.Gerar();
    EXPECT_TRUE(cpfInvalido.TemAlerta(QStringLiteral("ID:HP11/CPF(CPF) - Conteúdo inválido")));
}

TEST(EventoNFeEscrita, OrgaoFromKeyWhenZero) {
    TLoteTeste t;
    // This key belongs to another state, so 51 shows the value is read from the key and is not a
    // constant.
    t.Novo(teCancelamento, kChave920);
    EXPECT_EQ(Elemento(t.Gerar(), QStringLiteral("cOrgao")), QStringLiteral("51"));
}

TEST(EventoNFeEscrita, EPECRecipientByModel) {
    // Fills all but the recipient and returns the detail inside the batch, so that each block
    // below can set its own. vST is set for both models, to show which one writes it.
    auto epec = [](TLoteTeste& t, const QString& chave) -> TDetEvento& {
        TDetEvento& d = t.Novo(teEPECNFe, chave).detEvento;
        d.cOrgaoAutor = 35;
        d.dhEmi = kMomento;
        d.IE = QStringLiteral("110042490114");
        d.vNF = 10;
        d.vICMS = 1.8;
        d.vST = 0.5;
        return d;
    };
    TLoteTeste nfce;
    epec(nfce, kChave65);
    // the NFC-e detail's schema asks for the group: the issuer's state (from the key), no document
    const QString semDest = nfce.Gerar();
    // In model 65 the amounts come after the dest group and vST is left out, even though it was
    // set to 0.5. The state SP stands for the 35 of the key.
    EXPECT_TRUE(semDest.contains(QStringLiteral("<IE>110042490114</IE><dest><UF>SP</UF><idEstrangeiro>"
                                                "</idEstrangeiro></dest><vNF>10.00</vNF><vICMS>1.80</vICMS>"
                                                "</detEvento>")))
        << semDest.toStdString();
    // Here the empty idEstrangeiro is the expected form and raises no alert, unlike the foreign
    // recipient at the end of this test.
    EXPECT_TRUE(nfce.lote.ListaDeAlertas.isEmpty()) << nfce.lote.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(ValidoNoEsquema(DetalheDe(semDest), QStringLiteral("e110140NFCe_v1.00")));

    TLoteTeste nfe;
    epec(nfe, kChave55).dest.CNPJCPF = kCPF;
    nfe.lote.Evento[0].InfEvento.detEvento.dest.UF = QStringLiteral("RJ");
    const QString comDest = nfe.Gerar();
    // In model 55 the amounts belong inside dest, after the document, and vST is written with two
    // decimals.
    EXPECT_TRUE(comDest.contains(QStringLiteral(
        "<dest><UF>RJ</UF><CPF>12345678909</CPF><vNF>10.00</vNF><vICMS>1.80</vICMS><vST>0.50</vST></dest>")));

    TLoteTeste exterior;
    TDetEvento& d = epec(exterior, kChave55);
    // EX decides before the document does: the CNPJ given is not written, and an empty
    // idEstrangeiro takes its place together with an alert.
    d.dest.UF = QStringLiteral("EX");
    d.dest.CNPJCPF = kCNPJDest;
    const QString estrangeiro = exterior.Gerar();
    EXPECT_TRUE(estrangeiro.contains(QStringLiteral("<UF>EX</UF><idEstrangeiro></idEstrangeiro>")));
    EXPECT_FALSE(estrangeiro.contains(QStringLiteral("<CNPJ>99999999000191")));
    EXPECT_TRUE(exterior.TemAlerta(QStringLiteral("ID:HP30/idEstrangeiro() - Nenhum valor informado")));
}

TEST(EventoNFeEscrita, FailedDeliveryJustificationOnlyForOtherReason) {
    TLoteTeste t;
    TDetEvento& d = t.Novo(teInsucessoEntregaNFe).detEvento;
    d.cOrgaoAutor = 92;
    d.UF = QStringLiteral("AM");
    d.dhTentativaEntrega = kMomento;
    d.tpMotivo = tmRecusa;
    // Filled on purpose although the reason is a refusal, to show that the writer drops it instead
    // of sending a text the reason does not allow.
    d.xJustMotivo = QStringLiteral("Texto que não deve ir para o evento");
    d.hashTentativaEntrega = kHash;
    // Replaces the manual offset with the one for the state. The detail says AM, so the moment
    // gets -04:00, although the key's state is 35 and the fixture had set -03:00.
    t.lote.TimeZoneConf.SetModoDeteccao(tzPCN);
    const QString envio = t.Gerar();
    EXPECT_FALSE(envio.contains(QStringLiteral("xJustMotivo")));
    EXPECT_EQ(Elemento(envio, QStringLiteral("dhTentativaEntrega")),
              QStringLiteral("2024-02-12T09:30:00-04:00"));
    EXPECT_EQ(Elemento(envio, QStringLiteral("tpMotivo")), QStringLiteral("2"));
    EXPECT_TRUE(t.lote.ListaDeAlertas.isEmpty()) << t.lote.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(ValidoNoEsquema(DetalheDe(envio), QStringLiteral("e110192_v1.00")));
}

TEST(EventoNFeEscrita, OccurrenceLimitsAlertButWriteEverything) {
    TLoteTeste lote21;
    // One more than the 20 allowed. The limit raises an alert and the surplus event is still
    // written, so a caller must read the alerts before sending.
    for (int i = 0; i < 21; ++i)
        lote21.Novo(teManifDestCiencia, kChave55, kCNPJDest);
    EXPECT_EQ(lote21.Gerar().count(QStringLiteral("<evento ")), 21);
    EXPECT_TRUE(lote21.TemAlerta(QStringLiteral("ID:#1/evento() - ") + AlertaMaximoOcorrencias(20)));

    TLoteTeste itens;
    TDetEvento& pedido = itens.Novo(tePedProrrog1).detEvento;
    pedido.nProt = QStringLiteral("135240000012345");
    // Items 1 to 991 pass the limit of 990 by one, and again every item is in the text.
    for (int i = 1; i <= 991; ++i)
        pedido.itemPedido.New()->numItem = i;
    EXPECT_EQ(itens.Gerar().count(QStringLiteral("<itemPedido ")), 991);
    EXPECT_TRUE(itens.TemAlerta(QStringLiteral("ID:#1/itemPedido() - ") + AlertaMaximoOcorrencias(990)));

    TLoteTeste partes;
    TDetEvento& ator = partes.Novo(teAtorInteressadoNFe).detEvento;
    ator.cOrgaoAutor = 35;
    ator.autXML.New()->CNPJCPF = kCNPJDest;
    ator.autXML.New()->CNPJCPF = kCPF;
    // taNaoInformar leaves out the authorisation and also the conditions of use that go with it.
    ator.tpAutorizacao = taNaoInformar;
    const QString envioAtor = partes.Gerar();
    EXPECT_TRUE(envioAtor.contains(QStringLiteral(
        "<autXML><CNPJ>99999999000191</CNPJ></autXML><autXML><CPF>12345678909</CPF></autXML>")));
    EXPECT_FALSE(envioAtor.contains(QStringLiteral("tpAutorizacao")));
    EXPECT_FALSE(envioAtor.contains(QStringLiteral("xCondUso")));
    EXPECT_TRUE(partes.TemAlerta(QStringLiteral("ID:#1/autXML() - ") + AlertaMaximoOcorrencias(1)));

    TLoteTeste pagamentos;
    TDetEvento& econf = pagamentos.Novo(teConcFinanceira).detEvento;
    for (int i = 0; i < 101; ++i) {
        auto* p = econf.detPag.New();
        p->vPag = 1;
        p->dPag = kMomento;
    }
    EXPECT_EQ(pagamentos.Gerar().count(QStringLiteral("<detPag>")), 101);
    EXPECT_TRUE(pagamentos.TemAlerta(QStringLiteral("ID:#1/dePag() - ") + AlertaMaximoOcorrencias(100)));
}

TEST(EventoNFeEscrita, SizeAndKeyAlertsOfDetail) {
    TLoteTeste t;
    TDetEvento& d = t.Novo(teCancSubst, kChave65).detEvento;
    d.cOrgaoAutor = 35;
    // Seven digits where the protocols in the other tests have fifteen. The alert quotes the value
    // in brackets, so it can be told apart from others on the same field.
    d.nProt = QStringLiteral("1352400");
    d.xJust = QStringLiteral("curta");
    // The length of 44 is right but the check digit is not: the weighted sum of the first 43
    // digits is 309, the remainder by 11 is 1, and that calls for a final 0 instead of 1.
    d.chNFeRef = QStringLiteral("35240211222333000181650010000000021000000021");
    t.Gerar();
    EXPECT_TRUE(
        t.TemAlerta(QStringLiteral("ID:HP23/nProt() - Tamanho menor que o mínimo permitido [1352400]")));
    EXPECT_TRUE(
        t.TemAlerta(QStringLiteral("ID:HP24/xJust() - Tamanho menor que o mínimo permitido [curta]")));
    EXPECT_TRUE(t.TemAlerta(QStringLiteral("ID:HP31/chNFeRef() - Chave de NF-e Refenciada inválida")));
}

// Accents stay in the detail of the two kinds whose layout texts carry them, and only there.
TEST(EventoNFeEscrita, AccentRemovalSwitchedOffForThatDetailOnly) {
    TLoteTeste t;
    // The order of the events is the point of the test: each of the two kinds that keep accents is
    // followed by a correction letter that must lose them. Every detail is finished before the
    // next event is added, so no reference is used after the collection has grown.
    TDetEvento& ator = t.Novo(teAtorInteressadoNFe).detEvento;
    ator.cOrgaoAutor = 35;
    ator.autXML.New()->CNPJCPF = kCNPJDest;
    ator.tpAutorizacao = taPermite;
    ator.verAplic = QStringLiteral("Versão 1");
    TDetEvento& cce = t.Novo(teCCe).detEvento;
    cce.xCorrecao = QStringLiteral("Endereço de entrega: Praça São João");
    t.Novo(teCancConcFinanceira).detEvento.nProtEvento = QStringLiteral("135240000099012");
    TDetEvento& cce2 = t.Novo(teCCe).detEvento;
    cce2.xCorrecao = QStringLiteral("Descrição do volume corrigida");

    const QString envio = t.Gerar();
    EXPECT_TRUE(envio.contains(QStringLiteral("declara que permite o transportador")));
    EXPECT_TRUE(envio.contains(QStringLiteral("destinatário da NF-e")));
    EXPECT_TRUE(envio.contains(QStringLiteral("<verAplic>Versão 1</verAplic>")));
    EXPECT_TRUE(envio.contains(QStringLiteral("Endereco de entrega: Praca Sao Joao")));
    EXPECT_TRUE(envio.contains(QStringLiteral("Cancelamento Conciliação Financeira")));
    EXPECT_TRUE(envio.contains(QStringLiteral("Descricao do volume corrigida")));
    // The option is back on after the batch, so a detail that keeps accents leaves no trace in the
    // settings.
    EXPECT_TRUE(t.lote.Opcoes().RetirarAcentos);

    // A later batch on the same options object keeps removing accents.
    t.lote.Evento.Clear();
    t.Novo(teCCe).detEvento.xCorrecao = QStringLiteral("Correção posterior do peso");
    EXPECT_TRUE(t.Gerar().contains(QStringLiteral("Correcao posterior do peso")));
}

TEST(EventoNFeEscrita, SignedEventCarriesItsSignature) {
    TLoteTeste t;
    // The signature is held by the collection item, beside InfEvento, so the event is added
    // directly and not through Novo, which returns only the inner part.
    TInfEventoCollectionItem& item = *t.lote.Evento.New();
    item.InfEvento.tpEvento = teCCe;
    item.signature.URI = QStringLiteral("#ID1101103524");
    item.signature.DigestValue = QStringLiteral("Vq8kY2Mz0CIqPCvUAjA3dBL2pYQ=");
    const QString envio = t.Gerar();
    // The signature must follow infEvento at once, as its sibling, and not sit inside the element
    // it signs.
    EXPECT_TRUE(envio.contains(
        QStringLiteral("</infEvento><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_TRUE(envio.contains(QStringLiteral("<Reference URI=\"#ID1101103524\">")));
}

TEST(EventoNFeEscrita, EmptyEventsOfEveryKindAlertButNeverRaise) {
    for (const TCasoTipo& caso : CasosTipos()) {
        TEventoNFe lote;
        // Only the kind is set, so every other field has its initial value: the writer must cope
        // with empty keys, dates and lists for each kind in the table.
        lote.Evento.New()->InfEvento.tpEvento = caso.tipo;
        EXPECT_NO_THROW(EXPECT_TRUE(lote.GerarXml())) << caso.nome;
        EXPECT_FALSE(lote.ListaDeAlertas.isEmpty()) << caso.nome;
        // The version is empty because Versao was not set, but the detail and its description are
        // still started.
        EXPECT_TRUE(lote.XmlEnvio.contains(QStringLiteral("<detEvento versao=\"\"><descEvento>")))
            << caso.nome;
    }
    TEventoNFe semDetalhe;
    // A kind with no detail of its own writes no detEvento element, not even an empty one.
    semDetalhe.Evento.New()->InfEvento.tpEvento = teEncerramento;
    semDetalhe.GerarXml();
    EXPECT_FALSE(semDetalhe.XmlEnvio.contains(QStringLiteral("detEvento")));
}

TEST(EventoNFeEscrita, EPECRecipientCheckDigits) {
    TLoteTeste cnpj;
    TDetEvento& d = cnpj.Novo(teEPECNFe).detEvento;
    d.dest.UF = QStringLiteral("MG");
    // This root ends in 91 when valid. The recipient's alerts carry their own identifiers, HP28
    // and HP29, apart from HP10 and HP11 for the author.
    d.dest.CNPJCPF = QStringLiteral("99999999000100");
    cnpj.Gerar();
    EXPECT_TRUE(cnpj.TemAlerta(QStringLiteral("ID:HP28/CNPJ(CNPJ(MF)) - Conteúdo inválido")));
    TLoteTeste cpf;
    TDetEvento& c = cpf.Novo(teEPECNFe, kChave65).detEvento;
    c.dest.UF = QStringLiteral("SP");
    c.dest.CNPJCPF = QStringLiteral("12345678900");
    // The refused CPF is written as given, and the model 65 key closes dest right after the
    // document.
    EXPECT_TRUE(cpf.Gerar().contains(QStringLiteral("<dest><UF>SP</UF><CPF>12345678900</CPF></dest>")));
    EXPECT_TRUE(cpf.TemAlerta(QStringLiteral("ID:HP29/CPF(CPF) - Conteúdo inválido")));
}

TEST(EventoNFeEscrita, MomentsFollowTheTimeZoneSettings) {
    TEventoNFe lote;
    const QDateTime inverno(QDate(2024, 7, 1), QTime(12, 0));
    // By default the offset is that of the machine, so the expected value is computed here for the
    // same date and not written as a constant.
    EXPECT_EQ(lote.MomentoComFuso(inverno, QStringLiteral("SP")),
              QStringLiteral("2024-07-01T12:00:00") +
                  TextoOffset(QDateTime(inverno.date(), inverno.time()).offsetFromUtc()));
    lote.TimeZoneConf.SetModoDeteccao(tzPCN);
    // The state picks the offset: AC gives -05:00, and no state at all falls to -03:00.
    EXPECT_EQ(lote.MomentoComFuso(inverno, QStringLiteral("AC")),
              QStringLiteral("2024-07-01T12:00:00-05:00"));
    EXPECT_EQ(lote.MomentoComFuso(inverno, QString()), QStringLiteral("2024-07-01T12:00:00-03:00"));
    lote.TimeZoneConf.SetModoDeteccao(tzManual);
    lote.TimeZoneConf.SetTimeZoneStr(QStringLiteral("-02:00"));
    // In manual mode the state is ignored: AC now gets the configured -02:00.
    EXPECT_EQ(lote.MomentoComFuso(inverno, QStringLiteral("AC")),
              QStringLiteral("2024-07-01T12:00:00-02:00"));
    // An invalid moment gives an empty text, not an offset standing alone.
    EXPECT_TRUE(lote.MomentoComFuso(QDateTime(), QStringLiteral("SP")).isEmpty());
}

TEST(EventoNFeEscrita, FileNamesByKind) {
    TLoteTeste t;
    // The names built from a key take it from the event in the batch, so one must exist before
    // they are asked for.
    t.Novo(teEPECNFe);
    // Some kinds are named after the batch number and others after the note's key. The kind passed
    // in decides, not that of the event in the batch, which is EPEC throughout.
    const struct {
        TpcnTpEvento tipo;
        QString nome;
    } casos[] = {
        {teCCe, QStringLiteral("4711-cce.xml")},
        {teCancelamento, QStringLiteral("4711-can-eve.xml")},
        {teCancSubst, QStringLiteral("4711-can-eve.xml")},
        {teManifDestConfirmacao, QStringLiteral("4711-man-des.xml")},
        {teManifDestOperNaoRealizada, QStringLiteral("4711-man-des.xml")},
        {teEPECNFe, kChave55 + QStringLiteral("-ped-epec.xml")},
        {tePedProrrog2, kChave55 + QStringLiteral("-ped-prorr.xml")},
        {teCanPedProrrog1, kChave55 + QStringLiteral("-can-prorr.xml")},
        {teComprEntregaNFe, kChave55 + QStringLiteral("-comp-entr.xml")},
        {teCancComprEntregaNFe, kChave55 + QStringLiteral("-can-entr.xml")},
        {teAtorInteressadoNFe, kChave55 + QStringLiteral("-ator-inter.xml")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(t.lote.ObterNomeArquivo(c.tipo), c.nome);
    // Kinds without a file name raise an error instead of returning an empty name that a caller
    // might use to save a file.
    for (TpcnTpEvento sem : {teConcFinanceira, teInsucessoEntregaNFe, teCancConcFinanceira})
        EXPECT_EQ(qelt::test::MensagemDe([&] { t.lote.ObterNomeArquivo(sem); }),
                  QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    // The check above compares the message; this one fixes the exception type. Any other type
    // would leave the handler unmatched and fail the test.
    try {
        t.lote.ObterNomeArquivo(teConcFinanceira);
        ADD_FAILURE() << "no exception";
    } catch (const EventoException&) {
    }
}

} // namespace

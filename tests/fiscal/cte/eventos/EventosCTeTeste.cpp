/*
 * Builds, signs, validates and copies the CT-e events that the event tests work on. A test fills
 * an event with PreencherEvento, lets the request writer turn it into XML, passes that text to
 * AssinarEvento and checks the signed bytes with ValidoCTe400. CopiarEvento serves the way back:
 * an event that was read is moved into a new request, whose text can then be compared with the
 * first. The values are fixed, so two runs fill the same event, and the signer is one object kept
 * between calls.
 */
#include "EventosCTeTeste.h"

#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/core/EsquemaXsd.h"
#include "fiscal/cte/xml/CTeW.h"
#include "support/Paths.h"

namespace qelt::fiscal::cte::teste {

namespace {

// Carries no offset of its own: it is a local time, and the other times of the event are counted
// from it.
const QDateTime kMomento(QDate(2025, 3, 14), QTime(10, 30, 0));

} // namespace

void PreencherEvento(TInfEvento& ev, TpcnTpEvento tipo) {
    // The time zone setting belongs to the class TCTeW and not to one writer, so it stays in force
    // after this function returns.
    TTimeZoneConf fuso;
    fuso.SetModoDeteccao(tzPCN);
    TCTeW::DefinirFusoHorario(fuso);
    ev.chCTe = kChaveEvento;
    // Punctuated on purpose of coverage: the processed-event test expects 11222333000181 after a
    // write and a read, so the punctuation has to go on the way out.
    ev.CNPJ = QStringLiteral("11.222.333/0001-81");
    ev.tpAmb = taHomologacao;
    ev.dhEvento = kMomento;
    ev.tpEvento = tipo;
    ev.nSeqEvento = 1;
    // One detail record holds the fields of all the kinds, and they are filled together whatever
    // the kind is. A field added to some kind's group has to be filled here as well, or its round
    // trip compares nothing.
    TDetEvento& d = ev.detEvento;
    d.nProt = QStringLiteral("135250000012345");
    d.xJust = QStringLiteral("Erro na emissao do documento");
    d.xOBS = QStringLiteral("Servico nao prestado como contratado");
    d.vICMS = 18.03;
    d.vICMSST = 1.5;
    d.vTPrest = 150.25;
    d.vCarga = 1000;
    d.toma = tmOutros;
    d.UF = QStringLiteral("SP");
    d.CNPJCPF = QStringLiteral("99888777000166");
    d.IE = QStringLiteral("ISENTO");
    d.modal = mdRodoviario;
    d.UFIni = QStringLiteral("SP");
    d.UFFim = QStringLiteral("RJ");
    // One hour before the event, 09:30:00.
    d.dhEmi = kMomento.addSecs(-3600);
    d.xRegistro = QStringLiteral("Registro do servico multimodal 123");
    // The one value here that depends on the kind: empty for teGTV, 12345 for the others.
    d.nDoc = tipo == teGTV ? QString() : QStringLiteral("12345");
    auto* c = d.infCorrecao.New();
    c->grupoAlterado = QStringLiteral("rem");
    c->campoAlterado = QStringLiteral("xNome");
    c->valorAlterado = QStringLiteral("REMETENTE CORRETO SA");
    c->nroItemAlterado = 3;
    d.SetxCondUso(QStringLiteral("qualquer"));
    // New() appends an item to the list and hands it back to be filled, so calling this function
    // twice on one event would leave two items in each list.
    auto* g = d.infGTV.New();
    g->nDoc = QStringLiteral("12345678901234567890");
    g->id = QStringLiteral("ID345678901234567890");
    g->serie = QStringLiteral("001");
    // The date alone matters, so the time is midnight.
    g->dEmi = QDateTime(kMomento.date(), QTime(0, 0));
    g->nDV = 7;
    g->qCarga = 2.5;
    auto* esp = g->infEspecie.New();
    esp->tpEspecie = teNumerario;
    esp->vEspecie = 150.5;
    g->rem.CNPJCPF = QStringLiteral("11222333000181");
    g->rem.UF = QStringLiteral("SP");
    g->rem.xNome = QStringLiteral("BANCO REMETENTE");
    // Eleven digits, a CPF, where the sender above has the fourteen of a CNPJ: the same field is
    // tried with both.
    g->dest.CNPJCPF = QStringLiteral("12345678909");
    g->dest.UF = QStringLiteral("RJ");
    g->dest.xNome = QStringLiteral("DESTINATARIO");
    g->placa = QStringLiteral("ABC1D23");
    g->UF = QStringLiteral("SP");
    g->RNTRC = QStringLiteral("12345678");
    // The times after the event rise in steps, so that two swapped fields would differ in the
    // text: 10:40:00 here, then 10:41:40, 10:43:20 and 10:45:00.
    d.dhEntrega = kMomento.addSecs(600);
    d.xNome = QStringLiteral("RECEBEDOR DA CARGA");
    d.latitude = -23.550520;
    d.longitude = -46.633308;
    d.hashEntrega = QStringLiteral("MTIzNDU2Nzg5MDEyMzQ1Njc4OTA=");
    d.dhHashEntrega = kMomento.addSecs(700);
    d.infEntrega.New()->chNFe = QStringLiteral("35250311222333000181550010000000421123456780");
    d.nProtCE = QStringLiteral("135250000012346");
    d.dhTentativaEntrega = kMomento.addSecs(800);
    d.nTentativa = 2;
    d.tpMotivo = tmOutro;
    d.xJustMotivo = QStringLiteral("Destinatario ausente no endereco");
    d.hashTentativaEntrega = QStringLiteral("MTIzNDU2Nzg5MDEyMzQ1Njc4OTA=");
    d.dhHashTentativaEntrega = kMomento.addSecs(900);
    d.nProtIE = QStringLiteral("135250000012347");
}

QByteArray AssinarEvento(const QString& xml) {
    // The signer and its flag are static: the certificate is set up on the first call and used
    // again by the later ones.
    static TDFeSSL ssl;
    static bool pronto = false;
    if (!pronto) {
        fiscal::teste::ConfigurarOpenSSL(ssl);
        pronto = true;
    }
    // The first name is the root element of the request, the second the element that the signature
    // covers.
    return ssl.Assinar(xml.toUtf8(), QStringLiteral("eventoCTe"), QStringLiteral("infEvento"));
}

::testing::AssertionResult ValidoCTe400(const QByteArray& xml, const QString& esquema) {
    // The name becomes a path: "eventoCTe_v4.00" is looked up as PL_CTe_400/eventoCTe_v4.00.xsd.
    return qelt::test::ValidoNoArquivoXsd(
        xml, qelt::test::InstalledSchema(QStringLiteral("PL_CTe_400/") + esquema + QStringLiteral(".xsd")),
        esquema);
}

// The target should be a fresh event: plain fields are overwritten, but list items are appended to
// those already there.
void CopiarEvento(const TInfEvento& de, TInfEvento& para) {
    para.Id = de.Id;
    para.tpAmb = de.tpAmb;
    para.CNPJ = de.CNPJ;
    para.SetcOrgao(de.cOrgao());
    para.chCTe = de.chCTe;
    para.dhEvento = de.dhEvento;
    para.tpEvento = de.tpEvento;
    para.nSeqEvento = de.nSeqEvento;
    para.versaoEvento = de.versaoEvento;
    const TDetEvento& d = de.detEvento;
    TDetEvento& p = para.detEvento;
    // The fields are listed by hand, so a new field of TDetEvento must be added here too;
    // otherwise the copy writes less than the original.
    p.descEvento = d.descEvento, p.nProt = d.nProt, p.xJust = d.xJust, p.xOBS = d.xOBS;
    p.vICMS = d.vICMS, p.vICMSST = d.vICMSST, p.vTPrest = d.vTPrest, p.vCarga = d.vCarga;
    p.toma = d.toma, p.UF = d.UF, p.CNPJCPF = d.CNPJCPF, p.IE = d.IE, p.modal = d.modal;
    p.UFIni = d.UFIni, p.UFFim = d.UFFim, p.tpCTe = d.tpCTe, p.dhEmi = d.dhEmi, p.xRegistro = d.xRegistro;
    p.nDoc = d.nDoc, p.dhEntrega = d.dhEntrega, p.xNome = d.xNome, p.latitude = d.latitude;
    p.longitude = d.longitude, p.hashEntrega = d.hashEntrega, p.dhHashEntrega = d.dhHashEntrega;
    p.nProtCE = d.nProtCE, p.dhTentativaEntrega = d.dhTentativaEntrega, p.nTentativa = d.nTentativa;
    p.tpMotivo = d.tpMotivo, p.xJustMotivo = d.xJustMotivo, p.hashTentativaEntrega = d.hashTentativaEntrega;
    p.dhHashTentativaEntrega = d.dhHashTentativaEntrega, p.nProtIE = d.nProtIE;
    // An empty text is not handed to the setter, so the target then keeps what it had.
    if (!d.xCondUso().isEmpty()) p.SetxCondUso(d.xCondUso());
    for (const auto& c : d.infCorrecao) {
        auto* n = p.infCorrecao.New();
        *n = *c;
    }
    // This item holds a list of its own, infEspecie, so it is copied field by field and its list
    // item by item. The items of infCorrecao and infEntrega are assigned whole.
    for (const auto& g : d.infGTV) {
        auto* n = p.infGTV.New();
        n->nDoc = g->nDoc, n->id = g->id, n->serie = g->serie, n->subserie = g->subserie, n->dEmi = g->dEmi;
        n->nDV = g->nDV, n->qCarga = g->qCarga, n->rem = g->rem, n->dest = g->dest, n->placa = g->placa;
        n->UF = g->UF, n->RNTRC = g->RNTRC;
        for (const auto& e : g->infEspecie)
            *n->infEspecie.New() = *e;
    }
    for (const auto& e : d.infEntrega)
        *p.infEntrega.New() = *e;
}

} // namespace qelt::fiscal::cte::teste

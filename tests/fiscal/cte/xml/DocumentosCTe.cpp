/*
 * Builds complete sample documents for the CT-e tests and checks written XML with outside tools. A
 * builder starts with Cabecalho for the common head, then adds parties, values, cargo and
 * transport mode through the small helpers, which append to lists and so expect a fresh TCTe. One
 * issue date and one issuer CNPJ feed the documents and the keys made by ChaveTeste, which keeps
 * them consistent. Schema checks go from the root's name to its file and then repeat the work for
 * the transport group; signatures go to xmlsec1. FusoDosEstados changes a setting shared by the
 * writers of the process, so tests call it before they write.
 */
#include "DocumentosCTe.h"

#include "fiscal/cte/CTeExemplos.h"

#include "fiscal/core/XmlLint.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/cte/xml/CTeW.h"
#include "support/Paths.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace qelt::fiscal::cte::teste {

namespace {

// The base of the dates in the samples: others are offsets from it, and ChaveTeste uses it for the
// key. Tests compare literal results such as 2025-03-16, so moving it breaks them.
const QDateTime kDataEmissao(QDate(2025, 3, 14), QTime(10, 30));
// Used for the issuer, for the technical contact, for the collection orders and inside the keys,
// so a key and the document around it name the same company.
const QString kEmitente = QStringLiteral("11222333000181");

// Street, number and district are the same for every party; only town and state vary, which is
// what tells the addresses apart in the XML.
void Endereco(TEndereco& e, int cMun, const QString& xMun, const QString& UF) {
    e.xLgr = QStringLiteral("RUA DAS PALMEIRAS");
    e.nro = QStringLiteral("250");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = cMun;
    e.xMun = xMun;
    // Held as a number, so the leading zero is lost here: 1310100 is expected in the XML as
    // 01310100.
    e.CEP = 1310100;
    e.UF = UF;
    e.cPais = 1058;
    e.xPais = QStringLiteral("BRASIL");
}

// Fills the issuer's type of address, which takes a phone. GTVeCompleto uses it again for the
// origin and the destination.
void EnderecoEmit(TEnderEmit& e) {
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xCpl = QStringLiteral("GALPAO 2");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.CEP = 1001000;
    e.UF = QStringLiteral("SP");
    e.fone = QStringLiteral("(11) 3333-4444");
}

// The common start of the four builders. It appends to ObsCont and autXML, so a second call on the
// same document would double those entries.
void Cabecalho(TCTe& cte, int modelo, TpcteTipoCTe tipo, TpcteModal modal, TpcteTipoServico servico,
               double versao) {
    cte.infCTe.versao = versao;
    PreencherIde(cte.ide, modelo, tipo, modal, servico);
    cte.ide.retira = rtNao;

    cte.Compl.xCaracAd = QStringLiteral("EXPRESSO");
    cte.Compl.xObs = QStringLiteral("Entrega em horario comercial");
    auto* obs = cte.Compl.ObsCont.New();
    obs->xCampo = QStringLiteral("Pedido");
    obs->xTexto = QStringLiteral("778");

    TEmit& e = cte.Emit;
    e.CNPJ = kEmitente;
    e.IE = QStringLiteral("111.222.333.444");
    e.xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    e.xFant = QStringLiteral("TRANSTESTE");
    EnderecoEmit(e.enderEmit);
    e.CRT = crtRegimeNormal;

    // Deliberately a number that none of the parties in Partes has. The writer leaves out entries
    // that repeat a party, so a party's number here would remove the group from the XML.
    cte.autXML.New()->CNPJCPF = QStringLiteral("33222111000100");
    cte.infRespTec.CNPJ = kEmitente;
    cte.infRespTec.xContato = QStringLiteral("Suporte Qelt");
    cte.infRespTec.email = QStringLiteral("suporte@example.com");
    cte.infRespTec.fone = QStringLiteral("1133334444");
}

void Valores(TCTe& cte) {
    PreencherValores(cte); // IBS and CBS too, which the 4.00 package has no place for
    cte.imp.infAdFisco = QStringLiteral("ICMS destacado");
}

// Sender and shipper are in Sao Paulo, receiver and recipient in Rio de Janeiro. The shipper is a
// person with an 11-digit CPF and the others are companies, so both kinds of number pass through
// the writer. Some values carry punctuation that the writer has to strip.
void Partes(TCTe& cte) {
    cte.rem.CNPJCPF = QStringLiteral("99888777000100");
    cte.rem.IE = QStringLiteral("ISENTO");
    cte.rem.xNome = QStringLiteral("REMETENTE SA");
    cte.rem.fone = QStringLiteral("1144445555");
    Endereco(cte.rem.enderReme, 3550308, QStringLiteral("SAO PAULO"), QStringLiteral("SP"));
    cte.rem.email = QStringLiteral("rem@example.com");
    cte.exped.CNPJCPF = QStringLiteral("123.456.789-09");
    cte.exped.xNome = QStringLiteral("EXPEDIDOR");
    Endereco(cte.exped.enderExped, 3550308, QStringLiteral("SAO PAULO"), QStringLiteral("SP"));
    cte.receb.CNPJCPF = QStringLiteral("44555666000181");
    cte.receb.xNome = QStringLiteral("RECEBEDOR");
    Endereco(cte.receb.enderReceb, 3304557, QStringLiteral("RIO DE JANEIRO"), QStringLiteral("RJ"));
    cte.dest.CNPJCPF = QStringLiteral("55444333000100");
    cte.dest.IE = QStringLiteral("12.345.678");
    cte.dest.xNome = QStringLiteral("DESTINATARIO LTDA");
    Endereco(cte.dest.enderDest, 3304557, QStringLiteral("RIO DE JANEIRO"), QStringLiteral("RJ"));
}

// Fills the one group that belongs to the given mode and leaves the others at their defaults. A
// value outside the cases changes nothing.
void Modal(TInfCTeNorm& norm, TpcteModal modal) {
    switch (modal) {
    case mdRodoviario: {
        norm.rodo.RNTRC = QStringLiteral("12345678");
        auto* occ = norm.rodo.occ.New();
        occ->serie = QStringLiteral("1");
        occ->nOcc = 7;
        occ->dEmi = kDataEmissao;
        occ->emiOcc.CNPJ = kEmitente;
        occ->emiOcc.IE = QStringLiteral("111222333444");
        occ->emiOcc.UF = QStringLiteral("SP");
        break;
    }
    case mdAereo: {
        // The second dated field in this mode is the forecast, one day after issue: 15 March.
        norm.aereo.nMinu = 123456789;
        norm.aereo.nOCA = QStringLiteral("12345678901");
        norm.aereo.dPrevAereo = kDataEmissao.addDays(1);
        norm.aereo.tarifa.CL = QStringLiteral("G");
        norm.aereo.tarifa.vTar = 47;
        norm.aereo.natCarga.xDime = QStringLiteral("1234X1234X1234");
        norm.aereo.natCarga.cinfManu.New()->nInfManu = imAPCDEA;
        auto* peri = norm.aereo.peri.New();
        peri->nONU = QStringLiteral("1203");
        peri->qTotEmb = QStringLiteral("4 CAIXAS");
        peri->qTotProd = QStringLiteral("20");
        peri->uniAP = umLitros;
        break;
    }
    case mdAquaviario: {
        norm.aquav.vPrest = 47;
        norm.aquav.vAFRMM = 11.75;
        norm.aquav.xNavio = QStringLiteral("NAVIO TESTE");
        norm.aquav.balsa.New()->xBalsa = QStringLiteral("BALSA 1");
        norm.aquav.nViag = QStringLiteral("12");
        norm.aquav.direc = drSul;
        norm.aquav.irin = QStringLiteral("PP1234");
        norm.aquav.tpNav = tnCabotagem;
        // Seals and invoices hang from the container, not from the waterway group. The invoice has
        // the same key that CTeCompleto puts in infDoc, so the two lists speak of one document.
        auto* cont = norm.aquav.detCont.New();
        cont->nCont = QStringLiteral("CONT1");
        cont->Lacre.New()->nLacre = QStringLiteral("L9");
        auto* nfe = cont->infDoc.infNFe.New();
        nfe->chave = ChaveTeste(55, 421);
        nfe->unidRat = 1.5;
        break;
    }
    case mdFerroviario: {
        // Mutual traffic is the reason for filling trafMut below: the kind and its details are set
        // together.
        norm.ferrov.tpTraf = ttMutuo;
        norm.ferrov.trafMut.respFat = tmDestino;
        norm.ferrov.trafMut.ferrEmi = tmOrigem;
        norm.ferrov.trafMut.vFrete = 800;
        norm.ferrov.fluxo = QStringLiteral("FLX1");
        // Exactly one railway, with number and name; RodoPorLayoutProprietarioEFerroviaSemNome
        // counts on that single entry.
        auto* ferrovia = norm.ferrov.ferroEnv.New();
        ferrovia->CNPJ = QStringLiteral("55444333000100");
        ferrovia->xNome = QStringLiteral("FERROVIA PARCEIRA");
        ferrovia->enderFerro.xLgr = QStringLiteral("AV DOS TRILHOS");
        ferrovia->enderFerro.cMun = 3304557;
        ferrovia->enderFerro.xMun = QStringLiteral("RIO DE JANEIRO");
        ferrovia->enderFerro.UF = QStringLiteral("RJ");
        ferrovia->enderFerro.CEP = 20010000;
        break;
    }
    case mdDutoviario:
        // Six decimal places, so rounding to fewer digits would show in the output.
        norm.duto.vTar = 1.234567;
        norm.duto.dIni = kDataEmissao;
        norm.duto.dFim = kDataEmissao.addDays(3);
        break;
    case mdMultimodal:
        norm.multimodal.COTM = QStringLiteral("COTM123");
        norm.multimodal.indNegociavel = inNegociavel;
        norm.multimodal.xSeg = QStringLiteral("SEGURADORA");
        norm.multimodal.CNPJ = QStringLiteral("66777888000181");
        norm.multimodal.nApol = QStringLiteral("AP1");
        norm.multimodal.nAver = QStringLiteral("AV1");
        break;
    }
}

} // namespace

// Makes the offset depend on the document's state instead of the clock of the machine, so that the
// expected texts hold wherever the tests run. The setting remains until someone calls
// DefinirFusoHorario again.
void FusoDosEstados() {
    TTimeZoneConf conf;
    conf.SetModoDeteccao(tzPCN);
    TCTeW::DefinirFusoHorario(conf);
}

// Takes the three values of a signature out of signed XML and puts them in the model, so that a
// later write repeats that signature. A tag that is not found leaves its field as an empty string.
void CopiarAssinatura(const QByteArray& assinado, TCTe& cte) {
    auto texto = [&](const char* tag) {
        // Both %1 markers are replaced by the tag. The group stops at the next <, so Base64 broken
        // over several lines is still captured in full. The opening tag must have neither prefix
        // nor attributes, and the first match wins.
        static const QString modelo = QStringLiteral("<%1>([^<]*)</%1>");
        return QRegularExpression(modelo.arg(QLatin1String(tag)))
            .match(QString::fromUtf8(assinado))
            .captured(1);
    };
    cte.signature.DigestValue = texto("DigestValue");
    cte.signature.SignatureValue = texto("SignatureValue");
    cte.signature.X509Certificate = texto("X509Certificate");
}

// Just the model and the number vary. With the date, the issuer and the other arguments fixed,
// equal calls give equal keys, so a test can call it again to get the value it expects instead of
// storing it.
QString ChaveTeste(int modelo, int numero) {
    return GerarChaveAcesso(35, kDataEmissao, kEmitente, 1, -1, modelo, 87654321, 1, numero);
}

QString QRCodeTeste(const QString& chave) {
    // The & is left raw, as the QR code is written in CDATA and must not be escaped beforehand.
    return QStringLiteral("https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=") + chave +
           QStringLiteral("&tpAmb=2");
}

void CTeCompleto(TCTe& cte, TpcteModal modal, double versao) {
    // The multimodal mode needs its own kind of service; the other modes go as normal service.
    const TpcteTipoServico servico = modal == mdMultimodal ? tsMultimodal : tsNormal;
    Cabecalho(cte, 57, tcNormal, modal, servico, versao);
    cte.ide.toma03.Toma = tmDestinatario;
    cte.Compl.fluxo.xOrig = QStringLiteral("GRU");
    cte.Compl.fluxo.pass.New()->xPass = QStringLiteral("VCP");
    cte.Compl.fluxo.xDest = QStringLiteral("GIG");
    // TipoData chooses the group and tpPer is the code written inside it. They are separate
    // fields, so both are set, and the same holds for TipoHora and tpHor below.
    cte.Compl.Entrega.TipoData = tdNaData;
    cte.Compl.Entrega.comData.tpPer = tdNaData;
    cte.Compl.Entrega.comData.dProg = kDataEmissao.addDays(2);
    cte.Compl.Entrega.TipoHora = thNoIntervalo;
    cte.Compl.Entrega.noInter.tpHor = thNoIntervalo;
    // A time of day carried in a full date and time: the hours are 08:00 and 18:00, and the day is
    // only day zero of Delphi's TDateTime.
    cte.Compl.Entrega.noInter.hIni = QDateTime(QDate(1899, 12, 30), QTime(8, 0));
    cte.Compl.Entrega.noInter.hFim = QDateTime(QDate(1899, 12, 30), QTime(18, 0));
    cte.Compl.origCalc = QStringLiteral("SAO PAULO");
    cte.Compl.destCalc = QStringLiteral("RIO DE JANEIRO");
    Partes(cte);
    Valores(cte);

    TInfCTeNorm& norm = cte.infCTeNorm;
    norm.infCarga.vCarga = 1000;
    norm.infCarga.proPred = QStringLiteral("ELETRONICOS");
    norm.infCarga.xOutCat = QStringLiteral("CAIXAS");
    auto* q = norm.infCarga.infQ.New();
    q->cUnid = uKG;
    q->tpMed = QStringLiteral("PESO BRUTO");
    q->qCarga = 12.5;
    norm.infCarga.vCargaAverb = 1000;
    auto* nf = norm.infDoc.infNFe.New();
    nf->chave = ChaveTeste(55, 421);
    nf->dPrev = kDataEmissao.addDays(2);
    // Units are nested: the invoice holds a transport unit, which holds its seal and a load unit.
    // The same 1.5 is apportioned at both levels, so the inner share adds up to the outer one.
    auto* unidade = nf->infUnidTransp.New();
    unidade->tpUnidTransp = utRodoTracao;
    unidade->idUnidTransp = QStringLiteral("ABC1D23");
    unidade->lacUnidTransp.New()->nLacre = QStringLiteral("L2");
    auto* carga = unidade->infUnidCarga.New();
    carga->tpUnidCarga = ucPallet;
    carga->idUnidCarga = QStringLiteral("PALETE1");
    carga->qtdRat = 1.5;
    unidade->qtdRat = 1.5;
    auto* emissor = norm.docAnt.emiDocAnt.New();
    emissor->CNPJCPF = QStringLiteral("55444333000100");
    emissor->IE = QStringLiteral("12.345.678");
    emissor->UF = QStringLiteral("RJ");
    emissor->xNome = QStringLiteral("TRANSPORTADORA ANTERIOR");
    // Two levels in one step: the group of earlier documents is created only to hold this single
    // electronic one.
    auto* anterior = emissor->idDocAnt.New()->idDocAntEle.New();
    anterior->chCTe = ChaveTeste(57, 11);
    anterior->chave = anterior->chCTe; // the tag of layout 2.00
    auto* veic = norm.veicNovos.New();
    veic->chassi = QStringLiteral("9BWZZZ377VT004251");
    veic->cCor = QStringLiteral("01");
    veic->xCor = QStringLiteral("PRETO");
    veic->cMod = QStringLiteral("123");
    veic->vUnit = 50000;
    veic->vFrete = 300;
    // Invoice and instalment agree: 150.25 original, 150.25 net and one dup of 150.25. It is due
    // 30 days after issue, on 13 April.
    norm.cobr.fat.nFat = QStringLiteral("F1");
    norm.cobr.fat.vOrig = 150.25;
    norm.cobr.fat.vLiq = 150.25;
    auto* dup = norm.cobr.dup.New();
    dup->nDup = QStringLiteral("001");
    dup->dVenc = kDataEmissao.addDays(30);
    dup->vDup = 150.25;
    Modal(norm, modal);
    if (modal == mdMultimodal) {
        // Multimodal documents refer to a linked CT-e in place of invoices. This must stay after
        // the invoice is added above, otherwise the list would be filled again.
        norm.infDoc.infNFe.Clear();
        norm.infServVinc.infCTeMultimodal.New()->chCTeMultimodal = ChaveTeste(57, 41);
    }
}

// Has no call to Partes: a CT-e OS names a taker in toma instead of sender and recipient. The
// taker is a company, and the INSS rule tested in CTeWTest depends on that.
void CTeOSCompleto(TCTe& cte, double versao) {
    Cabecalho(cte, 67, tcNormal, mdRodoviario, tsTranspPessoas, versao);
    cte.ide.infPercurso.New()->UFPer = QStringLiteral("MG");
    cte.toma.CNPJCPF = QStringLiteral("99888777000100");
    cte.toma.IE = QStringLiteral("123456789");
    cte.toma.xNome = QStringLiteral("TOMADOR SA");
    cte.toma.xFant = QStringLiteral("TOMADOR");
    Endereco(cte.toma.enderToma, 3550308, QStringLiteral("SAO PAULO"), QStringLiteral("SP"));
    Valores(cte);
    cte.imp.infTribFed.vPIS = 0.98;
    TInfCTeNorm& norm = cte.infCTeNorm;
    norm.infServico.xDescServ = QStringLiteral("FRETAMENTO");
    norm.infServico.qCarga = 1;
    // Two ways to refer to a document, one entry each: this one by number, series, date and value,
    // the next by its access key alone.
    auto* doc = norm.infDocRef.New();
    doc->nDoc = QStringLiteral("10");
    doc->serie = QStringLiteral("1");
    doc->dEmi = kDataEmissao;
    doc->vDoc = 99.9;
    norm.infDocRef.New()->chBPe = ChaveTeste(63, 5);
    auto* seg = norm.seg.New();
    seg->respSeg = rsEmitenteCTe;
    seg->xSeg = QStringLiteral("SEGURADORA");
    seg->nApol = QStringLiteral("AP1");
    norm.rodoOS.TAF = QStringLiteral("123456789012");
    norm.rodoOS.veic.placa = QStringLiteral("ABC1D23");
    norm.rodoOS.veic.RENAVAM = QStringLiteral("123456789");
    norm.rodoOS.veic.UF = QStringLiteral("SP");
    // The owner is a person, not the issuer, so the vehicle has a prop group with data of its own.
    norm.rodoOS.veic.prop.CNPJCPF = QStringLiteral("98765432100");
    norm.rodoOS.veic.prop.TAF = QStringLiteral("210987654321");
    norm.rodoOS.veic.prop.xNome = QStringLiteral("PROPRIETARIO");
    norm.rodoOS.veic.prop.IE = QStringLiteral("ISENTO");
    norm.rodoOS.veic.prop.UF = QStringLiteral("SP");
    norm.rodoOS.veic.prop.tpProp = tpOutros;
    norm.rodoOS.infFretamento.tpFretamento = tfEventual;
    // The date goes with the occasional charter: 19 March at 10:30. It stays in the model if a
    // test changes tpFretamento, and then must not be written.
    norm.rodoOS.infFretamento.dhViagem = kDataEmissao.addDays(5);
    norm.cobr.fat.nFat = QStringLiteral("F7");
    norm.cobr.fat.vLiq = 150.25;
}

void GTVeCompleto(TCTe& cte) {
    Cabecalho(cte, 64, tcGTVe, mdRodoviario, tsGTV, 4.0);
    // Leaves one hour and arrives two hours after issue: 11:30 and 12:30.
    cte.ide.dhSaidaOrig = kDataEmissao.addSecs(3600);
    cte.ide.dhChegadaDest = kDataEmissao.addSecs(7200);
    cte.ide.toma03.Toma = tmRemetente;
    Partes(cte);
    EnderecoEmit(cte.origem);
    // Has to follow EnderecoEmit, which also writes xLgr and would overwrite it. The different
    // streets tell origin and destination apart; the rest of the two addresses is equal.
    cte.origem.xLgr = QStringLiteral("COFRE CENTRAL");
    EnderecoEmit(cte.destino);
    cte.destino.xLgr = QStringLiteral("AGENCIA 1");
    cte.detGTV.qCarga = 2;
    auto* especie = cte.detGTV.infEspecie.New();
    especie->tpEspecie = teNumerario;
    especie->vEspecie = 50000;
    especie->tpNumerario = tnNacional;
    auto* veiculo = cte.detGTV.infVeiculo.New();
    veiculo->placa = QStringLiteral("ABC1D23");
    veiculo->UF = QStringLiteral("SP");
    veiculo->RNTRC = QStringLiteral("12345678");
}

// Cargo, billing and transport group belong to the document itself here, not to infCTeNorm as in
// CTeCompleto. The taker has a role in Toma and also full data of its own.
void CTeSimpCompleto(TCTe& cte) {
    Cabecalho(cte, 57, tcCTeSimp, mdRodoviario, tsNormal, 4.0);
    cte.toma.Toma = tmRemetente;
    cte.toma.indIEToma = inNaoContribuinte;
    cte.toma.CNPJCPF = QStringLiteral("99888777000100");
    cte.toma.xNome = QStringLiteral("TOMADOR SA");
    Endereco(cte.toma.enderToma, 3550308, QStringLiteral("SAO PAULO"), QStringLiteral("SP"));
    cte.infCarga.vCarga = 500;
    cte.infCarga.proPred = QStringLiteral("ALIMENTOS");
    auto* q = cte.infCarga.infQ.New();
    q->cUnid = uUNIDADE;
    q->tpMed = QStringLiteral("03");
    q->qCarga = 3;
    auto* item = cte.det.New();
    item->cMunIni = 3550308;
    item->xMunIni = QStringLiteral("SAO PAULO");
    item->cMunFim = 3304557;
    item->xMunFim = QStringLiteral("RIO DE JANEIRO");
    // One amount runs through the document: component, item, total and invoice are all 80.50. A
    // test that adds priced items has to raise the total with them.
    item->vPrest = 80.5;
    item->vRec = 80.5;
    auto* comp = item->Comp.New();
    comp->xNome = QStringLiteral("FRETE");
    comp->vComp = 80.5;
    item->infNFe.New()->chave = ChaveTeste(55, 421);
    cte.infModal.rodo.RNTRC = QStringLiteral("12345678");
    cte.cobr.fat.nFat = QStringLiteral("F2");
    cte.cobr.fat.vLiq = 80.5;
    // Both fields are needed: SituTrib selects the group and CST is the code written in it.
    cte.imp.ICMS.SituTrib = cstICMSSN;
    cte.imp.ICMS.ICMSSN.CST = cstICMSSN;
    cte.imp.ICMS.ICMSSN.indSN = 1;
    cte.total.vTPrest = 80.5;
    cte.total.vTRec = 80.5;
}

QString EsquemaRaiz(const QString& raiz) {
    static const QHash<QString, QString> arquivos{
        {QStringLiteral("CTe"), QStringLiteral("cte_v4.00.xsd")},
        {QStringLiteral("CTeOS"), QStringLiteral("cteOS_v4.00.xsd")},
        {QStringLiteral("GTVe"), QStringLiteral("GTVe_v4.00.xsd")},
        {QStringLiteral("CTeSimp"), QStringLiteral("cteSimp_v4.00.xsd")},
        {QStringLiteral("cteProc"), QStringLiteral("procCTe_v4.00.xsd")},
        {QStringLiteral("cteOSProc"), QStringLiteral("procCTeOS_v4.00.xsd")},
        {QStringLiteral("GTVeProc"), QStringLiteral("procGTVe_v4.00.xsd")},
        {QStringLiteral("cteProcSimp"), QStringLiteral("procCTeSimp_v4.00.xsd")}};
    // An unknown root has no entry, so value() gives an empty name and the path ends in "/".
    // ValidoNosEsquemas recognises the case by that ending; keep the slash last.
    return qelt::test::InstalledSchema(QStringLiteral("PL_CTe_400/") + arquivos.value(raiz));
}

QString EsquemaModal(const QString& modal) {
    static const QHash<QString, QString> arquivos{
        {QStringLiteral("rodo"), QStringLiteral("cteModalRodoviario_v4.00.xsd")},
        {QStringLiteral("rodoOS"), QStringLiteral("cteModalRodoviarioOS_v4.00.xsd")},
        {QStringLiteral("aereo"), QStringLiteral("cteModalAereo_v4.00.xsd")},
        {QStringLiteral("aquav"), QStringLiteral("cteModalAquaviario_v4.00.xsd")},
        {QStringLiteral("ferrov"), QStringLiteral("cteModalFerroviario_v4.00.xsd")},
        {QStringLiteral("duto"), QStringLiteral("cteModalDutoviario_v4.00.xsd")},
        {QStringLiteral("multimodal"), QStringLiteral("cteMultiModal_v4.00.xsd")}};
    // The key is the name of the element inside infModal, as the XML has it, and not a value of
    // TpcteModal.
    return qelt::test::InstalledSchema(QStringLiteral("PL_CTe_400/") + arquivos.value(modal));
}

namespace {

// The checker's complaint without the whole document after it.
::testing::AssertionResult Curto(::testing::AssertionResult r) {
    if (r) return r;
    const std::string m = r.message();
    // Cuts at the first line that begins with <, where the document starts. If there is none, find
    // returns npos and substr keeps the whole message.
    return ::testing::AssertionFailure() << m.substr(0, m.find("\n<"));
}

} // namespace

::testing::AssertionResult ValidoNosEsquemas(const QByteArray& xml) {
    // The root has to be the very first thing in the text: <cteProc versao=... gives cteProc. With
    // an XML declaration in front nothing matches, the name is empty and the result is the "no
    // schema" failure.
    static const QRegularExpression raiz(QStringLiteral("^<(\\w+)"));
    const QString nome = raiz.match(QString::fromUtf8(xml)).captured(1);
    if (EsquemaRaiz(nome).endsWith(u'/'))
        return ::testing::AssertionFailure() << "no schema for " << nome.toStdString();
    auto r = Curto(qelt::test::BemFormadoXmllint(xml, EsquemaRaiz(nome)));
    if (!r) return r;
    // The modal group travels as a foreign element: checked on its own, in the CT-e namespace.
    static const QRegularExpression modal(
        QStringLiteral("<infModal versaoModal=\"[^\"]*\"><(\\w+)>(.*)</\\1></infModal>"));
    const QRegularExpressionMatch m = modal.match(QString::fromUtf8(xml));
    // A document without a transport group, such as a GTV-e, is settled by the first check.
    if (!m.hasMatch()) return ::testing::AssertionSuccess();
    // Once cut out, the group no longer inherits the namespace declared on the root, so it is
    // written again on the new opening tag. For example <rodo>...</rodo> becomes <rodo
    // xmlns="...">...</rodo>; without it the schema would not know the element.
    const QString grupo = u'<' + m.captured(1) +
                          QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/cte\">") + m.captured(2) +
                          QStringLiteral("</") + m.captured(1) + u'>';
    return Curto(qelt::test::BemFormadoXmllint(grupo.toUtf8(), EsquemaModal(m.captured(1))));
}

::testing::AssertionResult XmlsecVerifica(const QByteArray& xml, const QString& elemento) {
    // Removed with its contents when the function returns, which is after xmlsec1 has ended on
    // each path.
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("cte.xml"));
    QFile f(arq);
    if (!f.open(QIODevice::WriteOnly)) return ::testing::AssertionFailure() << "no temporary file";
    f.write(xml);
    // Flushes the text to disk; xmlsec1 opens the file by name and could otherwise read it
    // incomplete.
    f.close();
    QProcess p;
    // The Reference points to "#" plus the Id, and without a DTD the tool cannot know which
    // attribute is an identifier, so elemento names the element whose Id counts. With --insecure
    // the certificate chain is not checked: the result speaks of the digest and the signature
    // value, which suits test certificates.
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--insecure"),
                                        QStringLiteral("--id-attr:Id"), elemento, arq});
    // False both when the program cannot be started and when it takes longer than 60 seconds.
    if (!p.waitForFinished(60000)) return ::testing::AssertionFailure() << "xmlsec1 did not run";
    // The exit code means something only after a normal exit, so a crash must not pass as a 0.
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().constData();
}

} // namespace qelt::fiscal::cte::teste

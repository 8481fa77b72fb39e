/*
 * Fills a TCTe with fixed sample data, one function for each kind of document. The whole-document
 * functions start with PreencherCabecalho, which sets the layout version and calls PreencherIde,
 * and then add the groups their kind uses. Dates are derived from the shared kEmissao, so they
 * keep their distance from the issue. Lists grow through New(), which adds an item and returns a
 * pointer for filling it. A second call on the same object would therefore add the items again, so
 * callers should pass a fresh TCTe.
 */
#include "CTeExemplos.h"

namespace qelt::fiscal::cte::teste {

namespace {

// Local time, 14 March 2025 at 10:30. It is built during start-up, so no static initializer in
// another source file may call these functions and count on it.
const QDateTime kEmissao(QDate(2025, 3, 14), QTime(10, 30));

// The groups common to the kinds. modelo and tipo are separate arguments because model 57 serves
// both the normal and the simplified document.
void PreencherCabecalho(TCTe& cte, int modelo, TpcteTipoCTe tipo, TpcteModal modal,
                        TpcteTipoServico servico) {
    cte.infCTe.versao = 4.0;
    PreencherIde(cte.ide, modelo, tipo, modal, servico);

    cte.Compl.xObs = QStringLiteral("Entrega em horario comercial");
    cte.Compl.fluxo.xOrig = QStringLiteral("GRU");
    cte.Compl.fluxo.pass.New()->xPass = QStringLiteral("VCP");
    // The type and the filled group go together: tdNaData with comData, and below thNoIntervalo
    // with noInter. Changing one without the other leaves a choice without its data.
    cte.Compl.Entrega.TipoData = tdNaData;
    cte.Compl.Entrega.comData.tpPer = tdNaData;
    // Two days after issue, 16 March 2025.
    cte.Compl.Entrega.comData.dProg = kEmissao.addDays(2);
    cte.Compl.Entrega.TipoHora = thNoIntervalo;
    // Only the time of day counts here. 30 December 1899 is day zero of Delphi's date type, the
    // usual date part of a bare time.
    cte.Compl.Entrega.noInter.hIni = QDateTime(QDate(1899, 12, 30), QTime(8, 0));
    cte.Compl.Entrega.noInter.hFim = QDateTime(QDate(1899, 12, 30), QTime(18, 0));
    auto* obs = cte.Compl.ObsCont.New();
    obs->xCampo = QStringLiteral("Pedido");
    obs->xTexto = QStringLiteral("778");

    TEmit& emitente = cte.Emit;
    emitente.CNPJ = QStringLiteral("11222333000181");
    emitente.IE = QStringLiteral("111222333444");
    emitente.xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    emitente.enderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    emitente.enderEmit.nro = QStringLiteral("100");
    emitente.enderEmit.xBairro = QStringLiteral("CENTRO");
    emitente.enderEmit.cMun = 3550308;
    emitente.enderEmit.xMun = QStringLiteral("SAO PAULO");
    // Held as a number, so the leading zero of the CEP 01001000 is lost; the eight digits have to
    // be restored when it is written.
    emitente.enderEmit.CEP = 1001000;
    emitente.enderEmit.UF = QStringLiteral("SP");
    emitente.CRT = crtRegimeNormal;

    auto* aut = cte.autXML.New();
    aut->CNPJCPF = QStringLiteral("99888777000166");
    cte.infRespTec.CNPJ = QStringLiteral("11222333000181");
    cte.infRespTec.xContato = QStringLiteral("Suporte");
    cte.infRespTec.email = QStringLiteral("suporte@example.com");
    cte.infRespTec.fone = QStringLiteral("1133334444");
    // The "&" in the address makes this field exercise escaping in the written XML.
    cte.infCTeSupl.qrCodCTe = QStringLiteral("https://example.com/qrcode?chCTe=1&tpAmb=2");
}

// Fills the parts sparsely on purpose of coverage: exped has the 11 digits of a CPF where rem and
// dest have the 14 of a CNPJ, and receb has a name but no number.
void PreencherPartes(TCTe& cte) {
    cte.rem.CNPJCPF = QStringLiteral("99888777000166");
    cte.rem.xNome = QStringLiteral("REMETENTE SA");
    cte.rem.enderReme.cMun = 3550308;
    cte.rem.enderReme.cPais = 1058;
    cte.rem.locColeta.xLgr = QStringLiteral("RUA DA COLETA");
    cte.exped.CNPJCPF = QStringLiteral("12345678909");
    cte.receb.xNome = QStringLiteral("RECEBEDOR");
    cte.dest.CNPJCPF = QStringLiteral("55444333000122");
    cte.dest.xNome = QStringLiteral("DESTINATARIO LTDA");
    cte.dest.enderDest.cMun = 3304557;
    cte.dest.locEnt.xLgr = QStringLiteral("AV. DA ENTREGA");
}

// Fills only the group of the given mode and leaves the others at their defaults. There is no
// default branch, so a value outside the six cases leaves norm unchanged.
void PreencherModal(TInfCTeNorm& norm, TpcteModal modal) {
    switch (modal) {
    case mdRodoviario: {
        norm.rodo.RNTRC = QStringLiteral("12345678");
        auto* occ = norm.rodo.occ.New();
        occ->nOcc = 7;
        occ->emiOcc.CNPJ = QStringLiteral("11222333000181");
        auto* veic = norm.rodo.veic.New();
        veic->placa = QStringLiteral("ABC1D23");
        veic->Prop.tpProp = tpTACIndependente;
        norm.rodo.lacRodo.New()->nLacre = QStringLiteral("L1");
        norm.rodo.moto.New()->xNome = QStringLiteral("MOTORISTA");
        break;
    }
    case mdAereo: {
        norm.aereo.nMinu = 123456789;
        norm.aereo.dPrevAereo = kEmissao.addDays(1);
        norm.aereo.tarifa.CL = QStringLiteral("G");
        norm.aereo.tarifa.vTar = 47;
        norm.aereo.natCarga.cinfManu.New()->nInfManu = imPI967;
        auto* peri = norm.aereo.peri.New();
        peri->nONU = QStringLiteral("1203");
        peri->uniAP = umLitros;
        break;
    }
    case mdAquaviario: {
        norm.aquav.vPrest = 47;
        // A quarter of the 47 in vPrest: 47 × 0.25 = 11.75.
        norm.aquav.vAFRMM = 11.75;
        norm.aquav.xNavio = QStringLiteral("NAVIO TESTE");
        norm.aquav.balsa.New()->xBalsa = QStringLiteral("BALSA 1");
        norm.aquav.direc = drSul;
        auto* cont = norm.aquav.detCont.New();
        cont->nCont = QStringLiteral("CONT1");
        cont->Lacre.New()->nLacre = QStringLiteral("L9");
        // Documents hang from the container itself, so a reader or writer must go three lists
        // deep: detCont, then infDoc.infNFe. Digits 21 and 22 of the key are the model, here 55.
        cont->infDoc.infNFe.New()->chave = QStringLiteral("35250311222333000181550010000000421123456780");
        break;
    }
    case mdFerroviario: {
        // ttMutuo is the traffic type that goes with the trafMut group filled next.
        norm.ferrov.tpTraf = ttMutuo;
        norm.ferrov.trafMut.respFat = tmDestino;
        norm.ferrov.trafMut.ferrEmi = tmOrigem;
        norm.ferrov.fluxo = QStringLiteral("FLX1");
        auto* ferrovia = norm.ferrov.ferroEnv.New();
        ferrovia->CNPJ = QStringLiteral("55444333000122");
        ferrovia->enderFerro.cMun = 3304557;
        auto* vagao = norm.ferrov.detVag.New();
        vagao->nVag = 12;
        vagao->pesoR = 30.5;
        break;
    }
    case mdDutoviario:
        // Four decimals, so a tariff cut to two would show up.
        norm.duto.vTar = 1.2345;
        norm.duto.dIni = kEmissao;
        norm.duto.dFim = kEmissao.addDays(3);
        break;
    case mdMultimodal:
        norm.multimodal.COTM = QStringLiteral("COTM123");
        norm.multimodal.indNegociavel = inNegociavel;
        // The one mode that also writes outside its own group: the linked document goes to
        // infServVinc. Its key carries model 57.
        norm.infServVinc.infCTeMultimodal.New()->chCTeMultimodal =
            QStringLiteral("35250311222333000181570010000000411123456785");
        break;
    }
}

} // namespace

// Sets the caller's four choices and fixed values for the rest. The payer of the service is not
// set here; each kind records it in a different place.
void PreencherIde(TIde& ide, int modelo, TpcteTipoCTe tipo, TpcteModal modal, TpcteTipoServico servico) {
    ide.cUF = 35;
    ide.cCT = 12345678;
    ide.CFOP = 5353;
    ide.natOp = QStringLiteral("PRESTACAO DE SERVICO DE TRANSPORTE");
    ide.modelo = modelo;
    ide.serie = 1;
    ide.nCT = 42;
    ide.dhEmi = kEmissao;
    ide.tpImp = tiRetrato;
    ide.tpEmis = teNormal;
    // Test environment, so the sample is marked as having no fiscal value.
    ide.tpAmb = taHomologacao;
    ide.tpCTe = tipo;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Qelt 1.0");
    ide.cMunEnv = 3550308;
    ide.xMunEnv = QStringLiteral("SAO PAULO");
    ide.UFEnv = QStringLiteral("SP");
    ide.modal = modal;
    ide.tpServ = servico;
    ide.cMunIni = 3550308;
    ide.xMunIni = QStringLiteral("SAO PAULO");
    ide.UFIni = QStringLiteral("SP");
    ide.cMunFim = 3304557;
    ide.xMunFim = QStringLiteral("RIO DE JANEIRO");
    ide.UFFim = QStringLiteral("RJ");
    ide.indIEToma = inContribuinte;
}

// The figures agree with each other: 120.20 + 30.05 = 150.25, and 12% of 150.25 is 18.03. Change
// one and the others have to follow.
void PreencherValores(TCTe& cte) {
    cte.vPrest.vTPrest = 150.25;
    cte.vPrest.vRec = 150.25;
    auto* frete = cte.vPrest.Comp.New();
    frete->xNome = QStringLiteral("FRETE PESO");
    frete->vComp = 120.20;
    auto* pedagio = cte.vPrest.Comp.New();
    pedagio->xNome = QStringLiteral("PEDAGIO");
    pedagio->vComp = 30.05;
    // SituTrib names the ICMS group in use and CST repeats the code inside that group; both must
    // be the same.
    cte.imp.ICMS.SituTrib = cst00;
    cte.imp.ICMS.ICMS00.CST = cst00;
    cte.imp.ICMS.ICMS00.vBC = 150.25;
    cte.imp.ICMS.ICMS00.pICMS = 12;
    cte.imp.ICMS.ICMS00.vICMS = 18.03;
    cte.imp.vTotTrib = 18.03;
    cte.imp.IBSCBS.CST = 0;
    cte.imp.IBSCBS.cClassTrib = 1;
    cte.imp.IBSCBS.gIBSCBS.vBC = 150.25;
    cte.imp.IBSCBS.gIBSCBS.gIBSUF.pIBS = 0.1;
    cte.imp.IBSCBS.gIBSCBS.gCBS.pCBS = 0.9;
}

// The mode is passed both to the header and to PreencherModal, so ide.modal and the filled group
// cannot disagree.
void PreencherCTe(TCTe& cte, TpcteModal modal) {
    PreencherCabecalho(cte, 57, tcNormal, modal, tsNormal);
    // Points at the recipient, whose data PreencherPartes puts in dest, so the payer needs no data
    // of its own.
    cte.ide.toma03.Toma = tmDestinatario;
    PreencherPartes(cte);
    PreencherValores(cte);
    TInfCTeNorm& norm = cte.infCTeNorm;
    norm.infCarga.vCarga = 1000;
    norm.infCarga.proPred = QStringLiteral("ELETRONICOS");
    auto* q = norm.infCarga.infQ.New();
    q->cUnid = uKG;
    q->tpMed = QStringLiteral("PESO BRUTO");
    q->qCarga = 12.5;
    auto* nf = norm.infDoc.infNFe.New();
    nf->chave = QStringLiteral("35250311222333000181550010000000421123456780");
    // The deepest nesting of the samples: invoice, transport unit, then its seals and its cargo
    // units.
    auto* unidade = nf->infUnidTransp.New();
    unidade->tpUnidTransp = utRodoTracao;
    unidade->idUnidTransp = QStringLiteral("ABC1D23");
    unidade->lacUnidTransp.New()->nLacre = QStringLiteral("L2");
    unidade->infUnidCarga.New()->tpUnidCarga = ucPallet;
    auto* emissor = norm.docAnt.emiDocAnt.New();
    emissor->CNPJCPF = QStringLiteral("55444333000122");
    // One entry holds both a paper and an electronic document. The key below carries the CNPJ
    // given to emissor above.
    auto* id = emissor->idDocAnt.New();
    id->idDocAntPap.New()->tpDoc = daDTA;
    id->idDocAntEle.New()->chCTe = QStringLiteral("35250355444333000122570010000000011000000011");
    auto* seg = norm.seg.New();
    seg->respSeg = rsTomadorServico;
    seg->xSeg = QStringLiteral("SEGURADORA");
    norm.veicNovos.New()->chassi = QStringLiteral("9BWZZZ377VT004251");
    norm.cobr.fat.nFat = QStringLiteral("F1");
    // A single instalment for the full 150.25 of the service.
    norm.cobr.dup.New()->vDup = 150.25;
    PreencherModal(norm, modal);
}

// Passenger transport under model 67. It skips PreencherPartes: the customer goes whole into toma,
// and the road data goes into rodoOS rather than rodo.
void PreencherCTeOS(TCTe& cte) {
    PreencherCabecalho(cte, 67, tcNormal, mdRodoviario, tsTranspPessoas);
    cte.toma.CNPJCPF = QStringLiteral("99888777000166");
    cte.toma.xNome = QStringLiteral("TOMADOR SA");
    cte.toma.enderToma.cMun = 3550308;
    cte.ide.infPercurso.New()->UFPer = QStringLiteral("MG");
    PreencherValores(cte);
    TInfCTeNorm& norm = cte.infCTeNorm;
    norm.infServico.xDescServ = QStringLiteral("FRETAMENTO");
    norm.infServico.qCarga = 1;
    auto* doc = norm.infDocRef.New();
    doc->nDoc = QStringLiteral("10");
    doc->vDoc = 99.9;
    auto* gtve = norm.infGTVe.New();
    // The model digits of this key are 64, the GTV-e.
    gtve->chCTe = QStringLiteral("35250311222333000181640010000000431123456784");
    auto* comp = gtve->Comp.New();
    comp->tpComp = tcCustodia;
    comp->vComp = 10;
    norm.seg.New()->respSeg = rsEmitenteCTe;
    norm.rodoOS.TAF = QStringLiteral("123456789012");
    norm.rodoOS.veic.placa = QStringLiteral("ABC1D23");
    norm.rodoOS.veic.prop.tpProp = tpOutros;
    norm.rodoOS.infFretamento.tpFretamento = tfEventual;
    norm.rodoOS.infFretamento.dhViagem = kEmissao.addDays(5);
}

// Carriage of valuables under model 64. PreencherValores is not called, so the price and tax
// groups stay at their defaults.
void PreencherGTVe(TCTe& cte) {
    PreencherCabecalho(cte, 64, tcGTVe, mdRodoviario, tsGTV);
    // Departure at 11:30 and arrival at 12:30 on the day of issue.
    cte.ide.dhSaidaOrig = kEmissao.addSecs(3600);
    cte.ide.dhChegadaDest = kEmissao.addSecs(7200);
    // With tmOutros the payer's number and address stand in toma4 itself instead of being taken
    // from one of the parts.
    cte.ide.toma4.toma = tmOutros;
    cte.ide.toma4.CNPJCPF = QStringLiteral("99888777000166");
    cte.ide.toma4.enderToma.cPais = 1058;
    PreencherPartes(cte);
    cte.origem.xLgr = QStringLiteral("COFRE CENTRAL");
    cte.origem.cMun = 3550308;
    cte.destino.xLgr = QStringLiteral("AGENCIA 1");
    cte.destino.cMun = 3550308;
    cte.detGTV.qCarga = 2;
    auto* especie = cte.detGTV.infEspecie.New();
    especie->tpEspecie = teNumerario;
    especie->vEspecie = 50000;
    especie->tpNumerario = tnNacional;
    auto* veiculo = cte.detGTV.infVeiculo.New();
    veiculo->placa = QStringLiteral("ABC1D23");
    veiculo->UF = QStringLiteral("SP");
}

// The simplified document keeps cargo, mode and billing directly in the TCTe, not under
// infCTeNorm, and has a route and a price in each det item.
void PreencherCTeSimp(TCTe& cte) {
    PreencherCabecalho(cte, 57, tcCTeSimp, mdRodoviario, tsNormal);
    cte.toma.Toma = tmRemetente;
    cte.toma.CNPJCPF = QStringLiteral("99888777000166");
    cte.toma.indIEToma = inNaoContribuinte;
    cte.infCarga.vCarga = 500;
    cte.infCarga.infQ.New()->qCarga = 3;
    auto* item = cte.det.New();
    item->cMunIni = 3550308;
    item->cMunFim = 3304557;
    // With a single item, 80.5 has to appear alike in the item, its component and the totals
    // below.
    item->vPrest = 80.5;
    item->vRec = 80.5;
    item->Comp.New()->vComp = 80.5;
    item->infNFe.New()->chave = QStringLiteral("35250311222333000181550010000000421123456780");
    auto* anterior = item->infdocAnt.New();
    // tpParcial goes with infNFeTranspParcial, the list of invoices carried in part.
    anterior->tpPrest = tpParcial;
    anterior->infNFeTranspParcial.New()->chNFe =
        QStringLiteral("35250311222333000181550010000000421123456780");
    cte.infModal.rodo.RNTRC = QStringLiteral("12345678");
    cte.cobr.fat.nFat = QStringLiteral("F2");
    cte.imp.ICMS.SituTrib = cstICMSSN;
    cte.imp.ICMS.ICMSSN.CST = cstICMSSN;
    cte.imp.ICMS.ICMSSN.indSN = 1;
    cte.total.vTPrest = 80.5;
    cte.total.vTRec = 80.5;
}

} // namespace qelt::fiscal::cte::teste

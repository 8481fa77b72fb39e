/*
 * Builds the filled note that the model tests compare and copy. PreencheNota runs five helpers
 * over one TNFe, which write separate parts of it: identification and parties, six items, totals
 * and transport, billing and payment, and the supplementary groups with signature and protocol.
 * Values are fixed literals or simple arithmetic on them, without clock or random input, so two
 * notes filled from new compare equal. Lists grow through New(), so the note should start with
 * empty lists.
 */
#include "NotaExemplo.h"
#include "AssinaturaTeste.h"

#include <QTimeZone>

namespace qelt::fiscal::nfe::teste {

namespace {

// The fixed offset of -3 hours (-10800 seconds) keeps the moments and their calendar dates
// independent of the time zone of the machine. Left at the defaults, the time is midnight.
QDateTime Data(int ano, int mes, int dia, int hora = 0, int minuto = 0) {
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto), QTimeZone(-3 * 3600));
}

// Appends an item and fills the fields common to all six; the caller adds the tax and product
// groups through the returned pointer, which refers to the item inside the note.
TDetCollectionItem* NovoItem(TNFe& nfe, const QString& cProd, const QString& xProd, const QString& CFOP,
                             double qCom, double vUnCom) {
    auto* det = nfe.Det.New();
    // Read after New() has added the item, so numbering starts at 1: the first call gives Count()
    // 1 and nItem 1.
    det->Prod.nItem = nfe.Det.Count();
    det->Prod.cProd = cProd;
    det->Prod.cEAN = QStringLiteral("SEM GTIN");
    det->Prod.cEANTrib = QStringLiteral("SEM GTIN");
    det->Prod.xProd = xProd;
    det->Prod.NCM = QStringLiteral("27101259");
    det->Prod.CFOP = CFOP;
    det->Prod.uCom = det->Prod.uTrib = QStringLiteral("UN");
    det->Prod.qCom = det->Prod.qTrib = qCom;
    det->Prod.vUnCom = det->Prod.vUnTrib = vUnCom;
    // Kept as the plain product, without rounding: 10 at 12.5 gives 125, and 4 at 350 gives 1400.
    det->Prod.vProd = qCom * vUnCom;
    det->Prod.IndTot = itSomaTotalNFe;
    det->Imposto.ICMS.orig = oeNacional;
    return det;
}

void PreencheIdentificacao(TNFe& nfe) {
    nfe.infNFe.Versao = 4.00;
    auto& ide = nfe.Ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.modelo = 55;
    ide.serie = 1;
    ide.nNF = 4711;
    ide.dEmi = Data(2026, 12, 17, 9, 30);
    ide.dSaiEnt = Data(2026, 12, 17, 10, 0);
    ide.tpNF = tnSaida;
    // Agrees with the addresses below, where the issuer is in SP and the recipient in MG.
    ide.idDest = doInterestadual;
    ide.cMunFG = 3550308;
    ide.tpImp = tiRetrato;
    ide.tpEmis = teNormal;
    ide.tpAmb = taHomologacao;
    ide.finNFe = fnNormal;
    ide.indFinal = cfConsumidorFinal;
    ide.indPres = pcInternet;
    // Goes with infIntermed further down, which names the intermediary and the seller's
    // registration there.
    ide.indIntermed = iiOperacaoComIntermediador;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Kolvemarte 1.0");
    ide.cMunFGIBS = 3550308;
    ide.indMultaJuros = timjJuros;
    ide.gCompraGov.tpCompraGov = tcgMunicipios;
    ide.gCompraGov.pRedutor = 12.5;
    ide.tipoNotaCredito = QStringLiteral("01");
    auto* ref = ide.NFref.New();
    // The key contains the CNPJ given to Emit below and the number 000004710, one before this
    // note's nNF.
    ref->refNFe = QStringLiteral("35261212345678000195550010000047101123456780");
    ref = ide.NFref.New();
    ref->RefECF.modelo = ECFModRef2D;
    ref->RefECF.nECF = QStringLiteral("001");
    ref->RefECF.nCOO = QStringLiteral("000123");
    // The three references each fill a different group: a key, a fiscal printer coupon and a rural
    // producer's note. Their order matters, since the tests read the key at index 0 and RefNFP at
    // index 2.
    ref = ide.NFref.New();
    ref->RefNFP.cUF = 41;
    ref->RefNFP.AAMM = QStringLiteral("2611");
    ref->RefNFP.CNPJCPF = QStringLiteral("12345678909");
    ref->RefNFP.IE = QStringLiteral("ISENTO");
    ref->RefNFP.modelo = QStringLiteral("04");
    ref->RefNFP.serie = 2;
    ref->RefNFP.nNF = 99;

    nfe.Emit.CNPJCPF = QStringLiteral("12345678000195");
    nfe.Emit.xNome = QStringLiteral("LOJA DO BAIRRO LTDA");
    nfe.Emit.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    nfe.Emit.EnderEmit.nro = QStringLiteral("100");
    nfe.Emit.EnderEmit.cMun = 3550308;
    nfe.Emit.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    nfe.Emit.EnderEmit.UF = QStringLiteral("SP");
    // CEP is an integer, so the leading zero of 01001000 is dropped. Writing that zero in the
    // source would turn the literal into an octal one.
    nfe.Emit.EnderEmit.CEP = 1001000;
    nfe.Emit.IE = QStringLiteral("110042490114");
    nfe.Emit.CRT = crtSimplesNacional;

    nfe.Dest.CNPJCPF = QStringLiteral("98765432000198");
    nfe.Dest.xNome = QStringLiteral("CLIENTE DE MINAS SA");
    nfe.Dest.EnderDest.cMun = 3106200;
    nfe.Dest.EnderDest.UF = QStringLiteral("MG");
    nfe.Dest.indIEDest = inNaoContribuinte;
    nfe.Dest.Email = QStringLiteral("compras@cliente.com.br");
    nfe.Entrega.CNPJCPF = QStringLiteral("98765432000279");
    nfe.Entrega.xMun = QStringLiteral("BELO HORIZONTE");
    nfe.Retirada.xNome = QStringLiteral("DEPOSITO");
    nfe.Avulsa.vDAR = 10.5;
    nfe.autXML.New()->CNPJCPF = QStringLiteral("11222333000181");
    nfe.infIntermed.CNPJ = QStringLiteral("55666777000190");
    nfe.infIntermed.idCadIntTran = QStringLiteral("LOJA-123");
}

void PreencheItens(TNFe& nfe) {
    // ICMS regular regime with PIS and COFINS by rate.
    auto* det = NovoItem(nfe, "001", "CADERNO", "6102", 10, 12.5);
    auto& icms = det->Imposto.ICMS;
    icms.CST = cst00;
    icms.modBC = dbiValorOperacao;
    icms.vBC = 125;
    icms.pICMS = 12;
    icms.vICMS = 15;
    det->Imposto.PIS.CST = pis01;
    det->Imposto.PIS.vBC = 125;
    det->Imposto.PIS.pPIS = 1.65;
    det->Imposto.PIS.vPIS = 2.06;
    det->Imposto.COFINS.CST = cof01;
    det->Imposto.COFINS.vBC = 125;
    det->Imposto.COFINS.pCOFINS = 7.6;
    det->Imposto.COFINS.vCOFINS = 9.5;
    det->Imposto.ICMSUFDest.vBCUFDest = 125;
    det->Imposto.ICMSUFDest.pICMSUFDest = 18;
    // The 7.5 is 6 percent of 125, the gap between the destination rate of 18 and the 12 charged
    // above.
    det->Imposto.ICMSUFDest.vICMSUFDest = 7.5;
    det->Prod.NVE.New()->NVE = QStringLiteral("AA0001");
    det->obsCont.xCampo = QStringLiteral("Pedido");
    det->obsCont.xTexto = QStringLiteral("PV-1");

    // Simples Nacional with tax substitution, IPI and PIS/COFINS substitution.
    det = NovoItem(nfe, "002", "PNEU", "6403", 4, 350);
    // A new reference is needed because icms stays bound to the first item; assigning to it would
    // overwrite that item's tax group instead of moving on to this one.
    auto& sn = det->Imposto.ICMS;
    sn.CSOSN = csosn201;
    sn.modBCST = dbisMargemValorAgregado;
    sn.pMVAST = 40;
    // 1400 plus the 40 percent margin gives 1960. Of that, 18 percent is 352.8, and taking off
    // 168, which is 12 percent of 1400, leaves the 184.8 in vICMSST.
    sn.vBCST = 1960;
    sn.pICMSST = 18;
    sn.vICMSST = 184.8;
    sn.pCredSN = 2.56;
    // 2.56 percent of the 1400 product value.
    sn.vCredICMSSN = 35.84;
    sn.motDesICMS = mdiNenhum;
    sn.indDeduzDeson = tieSim;
    det->Imposto.IPI.CST = ipi50;
    det->Imposto.IPI.cEnq = QStringLiteral("999");
    det->Imposto.IPI.vBC = 1400;
    det->Imposto.IPI.pIPI = 10;
    det->Imposto.IPI.vIPI = 140;
    det->Imposto.PISST.vBc = 1400;
    // PIS and COFINS substitution get opposite indicators, so mixing up the two groups would show.
    det->Imposto.PISST.indSomaPISST = ispPISSTCompoe;
    det->Imposto.COFINSST.indSomaCOFINSST = iscCOFINSSTNaoCompoe;
    auto* di = det->Prod.DI.New();
    di->nDi = QStringLiteral("2612345678");
    di->dDi = Data(2026, 11, 3);
    di->tpViaTransp = tvMaritima;
    di->tpIntermedio = tiContaPropria;
    // A list inside a list inside an item: the copy tests read cFabricante and change nSeqAdi at
    // Det[1].Prod.DI[0].adi[0], so both levels need an entry.
    auto* adi = di->adi.New();
    adi->nAdicao = 1;
    adi->nSeqAdi = 1;
    adi->cFabricante = QStringLiteral("FAB01");
    det->Imposto.II.vII = 80;
    det->Prod.detExport.New()->nDraw = QStringLiteral("20260001");
    det->pDevol = 0;

    // Fuel with single-phase ICMS and the pump readings.
    det = NovoItem(nfe, "003", "GASOLINA COMUM", "5656", 40, 6.19);
    det->Imposto.ICMS.CST = cst61;
    det->Imposto.ICMS.qBCMonoRet = 40;
    det->Imposto.ICMS.adRemICMSRet = 1.47;
    // 40 litres at 1.47 give 58.8, a fixed amount per unit rather than a percentage of the price.
    det->Imposto.ICMS.vICMSMonoRet = 58.8;
    det->Imposto.ICMS.motRedAdRem = motOutros;
    auto& comb = det->Prod.comb;
    comb.cProdANP = 320102001;
    comb.descANP = QStringLiteral("GASOLINA C COMUM");
    comb.UFcons = QStringLiteral("SP");
    comb.CIDE.qBCProd = 40;
    comb.CIDE.vCIDE = 4;
    comb.encerrante.nBico = 3;
    comb.encerrante.nBomba = 1;
    comb.encerrante.nTanque = 2;
    // The two pump readings differ by 40, the quantity sold on this item.
    comb.encerrante.vEncIni = 1000;
    comb.encerrante.vEncFin = 1040;
    comb.pBio = 27;
    // The tests read this entry as imported and empty the list to prove that a copy is separate;
    // without an entry, emptying it would change nothing.
    auto* orig = comb.origComb.New();
    orig->indImport = iiImportado;
    orig->cUFOrig = 35;
    orig->pOrig = 100;

    // New vehicle.
    det = NovoItem(nfe, "004", "AUTOMOVEL 1.0", "6101", 1, 65000);
    auto& veic = det->Prod.veicProd;
    veic.tpOP = toVendaConcessionaria;
    veic.chassi = QStringLiteral("9BWZZZ377VT004251");
    // CombDescricao turns this code into 16 - ALCOOL/GASOLINA, which the copy test expects from
    // Det[3].
    veic.tpComb = QStringLiteral("16");
    veic.anoMod = 2027;
    veic.anoFab = 2026;
    veic.tpVeic = 6;
    veic.espVeic = 1;
    veic.VIN = QStringLiteral("N");
    veic.condVeic = cvAcabado;
    veic.cCorDENATRAN = QStringLiteral("02");
    veic.tpRest = 1;
    // The weapon entry sits on the vehicle item, so its list is covered while the note stays at
    // the six items the tests count.
    det->Prod.arma.New()->tpArma = taUsoPermitido;

    // Medicine with batch traceability.
    det = NovoItem(nfe, "005", "DIPIRONA 500MG", "6102", 20, 8.9);
    auto* med = det->Prod.med.New();
    med->cProdANVISA = QStringLiteral("1234567890123");
    med->vPMC = 12.4;
    auto* rastro = det->Prod.rastro.New();
    rastro->nLote = QStringLiteral("L2026-11");
    rastro->qLote = 20;
    rastro->dFab = Data(2026, 11, 1);
    // Read back as a calendar date by the copy test; the fixed offset in Data keeps it at 1
    // November 2028.
    rastro->dVal = Data(2028, 11, 1);
    det->Prod.indEscala = ieRelevante;
    det->Prod.CredPresumido.New()->cCredPresumido = QStringLiteral("SP000001");

    // Service under ISSQN, with the reform groups filled.
    det = NovoItem(nfe, "006", "INSTALACAO", "5933", 1, 200);
    auto& iss = det->Imposto.ISSQN;
    iss.vBC = 200;
    iss.vAliq = 5;
    // 5 percent of the 200 service value.
    iss.vISSQN = 10;
    iss.cMunFG = 3550308;
    iss.cListServ = QStringLiteral("14.06");
    iss.indISS = iiExigivel;
    iss.indIncentivo = iiNao;
    iss.indISSRet = iirNao;
    iss.cSitTrib = ISSQNcSitTribNORMAL;
    auto& reforma = det->Imposto.IBSCBSSel;
    reforma.CST = 0;
    reforma.cClassTrib = 1;
    reforma.indPerecimento = tipPercimento;
    reforma.seletivo.CST = 2;
    reforma.seletivo.gImpSel.uTrib = QStringLiteral("UN");
    reforma.seletivo.gImpSel.vImpSel = 3.2;
    reforma.gIBSCBS.vBC = 200;
    reforma.gIBSCBS.gIBSUF.pIBSUF = 0.1;
    // Must not be 0, because a test sets it to 0 and expects the copy to differ. The same holds
    // for vTroco, vDed, vIRRF, vDAR, vLiq, cStat and vIBSTot.
    reforma.gIBSCBS.gIBSUF.gDif.pDif = 50;
    reforma.gIBSCBS.gIBSMun.gRed.pRedAliq = 60;
    reforma.gIBSCBS.gIBSCredPres.cCredPres = 7;
    reforma.gIBSCBS.gCBS.pCBS = 0.9;
    reforma.gIBSCBS.gCBS.gCBSCredPres.vCredPres = 1.8;
    reforma.gIBSCBS.gCBS.gDeson.vDeson = 0.5;
    reforma.gIBSCBSMono.vTotCBSMono = 2.2;
    det->DFeReferenciado.chaveAcesso = QStringLiteral("35261212345678000195550010000047001123456781");
    det->DFeReferenciado.nItem = 2;
    det->infAdProd = QStringLiteral("Instalação no local");
    det->obsFisco.xCampo = QStringLiteral("Processo");
    det->obsFisco.xTexto = QStringLiteral("123/2026");
}

void PreencheTotaisETransporte(TNFe& nfe) {
    // The totals are written by hand and nothing here adds up the items, so a changed item amount
    // does not reach them by itself.
    auto& tot = nfe.Total.ICMSTot;
    tot.vBC = 125;
    tot.vICMS = 15;
    tot.vBCST = 1960;
    tot.vST = 184.8;
    tot.vProd = 67101.6;
    tot.vIPI = 140;
    // vProd plus vST plus vIPI: 67101.6 + 184.8 + 140 = 67426.4.
    tot.vNF = 67426.4;
    tot.qBCMonoRet = 40;
    nfe.Total.ISSQNtot.vServ = 200;
    nfe.Total.ISSQNtot.dCompet = Data(2026, 12, 17);
    nfe.Total.ISSQNtot.cRegTrib = RTISSMEEPP;
    nfe.Total.retTrib.vIRRF = 3;
    nfe.IBSCBSSelTot.vBCIBSCBS = 200;
    // 0.1 percent of the 200 base gives 0.2, and the 0.9 percent CBS rate gives the 1.8 below,
    // matching the rates on the service item.
    nfe.IBSCBSSelTot.gIBS.gIBSUFTot.vIBSUF = 0.2;
    nfe.IBSCBSSelTot.gIBS.gIBSMunTot.vIBSTot = 0.2;
    nfe.IBSCBSSelTot.gCBS.vCBS = 1.8;
    nfe.IBSCBSSelTot.gMono.vTotCBSMono = 2.2;
    nfe.IBSCBSSelTot.gSel.vImpSel = 3.2;
    nfe.IBSCBSSelTot.vTotNF = 67428.6;

    auto& transp = nfe.Transp;
    transp.modFrete = mfContaDestinatario;
    transp.Transporta.CNPJCPF = QStringLiteral("44555666000170");
    transp.Transporta.xNome = QStringLiteral("TRANSPORTES RAPIDOS");
    transp.retTransp.CFOP = QStringLiteral("5353");
    transp.veicTransp.placa = QStringLiteral("ABC1D23");
    transp.veicTransp.UF = QStringLiteral("SP");
    auto* reboque = transp.Reboque.New();
    reboque->placa = QStringLiteral("XYZ9K87");
    reboque->UF = QStringLiteral("SP");
    // The second round gives qVol 6, pesoL 20.5, pesoB 23 and the seals LACRE-2A and LACRE-2B, the
    // last of which the copy test reads at Vol[1].Lacres[1].
    for (int i = 1; i <= 2; ++i) {
        auto* vol = transp.Vol.New();
        vol->qVol = i * 3;
        vol->esp = QStringLiteral("CAIXA");
        vol->pesoL = 10.25 * i;
        vol->pesoB = 11.5 * i;
        vol->Lacres.New()->nLacre = QStringLiteral("LACRE-%1A").arg(i);
        vol->Lacres.New()->nLacre = QStringLiteral("LACRE-%1B").arg(i);
    }
}

void PreencheCobrancaEPagamento(TNFe& nfe) {
    nfe.Cobr.Fat.nFat = QStringLiteral("4711");
    nfe.Cobr.Fat.vOrig = 67426.4;
    nfe.Cobr.Fat.vLiq = 67426.4;
    for (int i = 1; i <= 3; ++i) {
        auto* dup = nfe.Cobr.Dup.New();
        // Pads to three digits with zeros, so the numbers run 001, 002, 003.
        dup->nDup = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        // The counter doubles as the month, giving 17 January, February and March 2027. More than
        // 12 instalments would produce an invalid date.
        dup->dVenc = Data(2027, i, 17);
        dup->vDup = 22475.47;
    }
    auto* pag = nfe.pag.New();
    pag->indPag = ipPrazo;
    pag->tPag = fpCartaoCredito;
    pag->vPag = 67000;
    pag->tpIntegra = tiPagIntegrado;
    pag->CNPJ = QStringLiteral("01425787000104");
    pag->tBand = bcMasterCard;
    pag->cAut = QStringLiteral("AUT123");
    pag = nfe.pag.New();
    pag->indPag = ipVista;
    pag->tPag = fpDinheiro;
    pag->vPag = 500;
    pag->dPag = Data(2026, 12, 17);
    // The change is held by the payment list, not by a line: 67000 on card plus 500 in cash is
    // 67500, less the 67426.4 of the invoice, leaves 73.6.
    nfe.pag.vTroco = 73.6;
}

void PreencheGruposSuplementares(TNFe& nfe) {
    nfe.InfAdic.infCpl = QStringLiteral("Documento emitido por ME ou EPP optante pelo Simples Nacional");
    auto* obs = nfe.InfAdic.obsCont.New();
    obs->xCampo = QStringLiteral("Vendedor");
    obs->xTexto = QStringLiteral("Ana");
    nfe.InfAdic.obsFisco.New()->xCampo = QStringLiteral("Regime");
    auto* proc = nfe.InfAdic.procRef.New();
    proc->nProc = QStringLiteral("0001234-56.2026");
    proc->indProc = ipJusticaFederal;
    proc->tpAto = taTermoAcordo;
    nfe.exporta.UFSaidaPais = QStringLiteral("SP");
    nfe.exporta.xLocExporta = QStringLiteral("PORTO DE SANTOS");
    nfe.compra.xPed = QStringLiteral("PC-2026-77");
    nfe.cana.safra = QStringLiteral("2026/2027");
    nfe.cana.ref = QStringLiteral("12/2026");
    auto* dia = nfe.cana.fordia.New();
    dia->dia = 17;
    dia->qtde = 1200.5;
    auto* deduc = nfe.cana.deduc.New();
    deduc->xDed = QStringLiteral("TAXA");
    deduc->vDed = 12;
    // Equal to the single day's quantity entered above.
    nfe.cana.qTotMes = 1200.5;
    nfe.infNFeSupl.urlChave = QStringLiteral("www.fazenda.sp.gov.br/nfce/consulta");
    nfe.infRespTec.CNPJ = QStringLiteral("33444555000166");
    nfe.infRespTec.idCSRT = 1;
    nfe.agropecuario.defensivo.New()->nReceituario = QStringLiteral("REC-1");
    nfe.agropecuario.guiaTransito.tpGuia = tpgGTA;
    nfe.agropecuario.guiaTransito.UFGuia = QStringLiteral("MG");
    // The text passed in ends up in the digest, which the copy test reads back as digest-4711.
    PreencheAssinatura(nfe.signature, QStringLiteral("4711"));
    nfe.procNFe.nProt = QStringLiteral("135260000004711");
    nfe.procNFe.cStat = 100;
    nfe.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    // One minute after the issue time of 9:30 set in PreencheIdentificacao.
    nfe.procNFe.dhRecbto = Data(2026, 12, 17, 9, 31);
    nfe.procNFe.tpAmb = taHomologacao;
}

} // namespace

// Plain fields are overwritten but list entries are added, so filling the same note twice would
// give 12 items, numbered on to 12. To reuse a note, assign an empty one to it first.
void PreencheNota(TNFe& nfe) {
    PreencheIdentificacao(nfe);
    PreencheItens(nfe);
    PreencheTotaisETransporte(nfe);
    PreencheCobrancaEPagamento(nfe);
    PreencheGruposSuplementares(nfe);
}

} // namespace qelt::fiscal::nfe::teste

// Items of the note: det with prod and its sub-groups, the imposto frame and infAdProd.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/Validador.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposComb.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::kInvalido;
const QString kItem = QStringLiteral("Numero do item");
const QString kSemGTIN = QStringLiteral("SEM GTIN");

using escrita::S;

} // namespace

bool TNFeW::ValidarCodigoANVISA(const QString& codigo) {
    return !(codigo.size() == 6 && codigo != QLatin1String("ISENTO"));
}

void TNFeW::EscreverDet() {
    for (int i = 0; i < NFe.Det.Count(); ++i) {
        TDetCollectionItem& det = NFe.Det[i];
        Grupo(S("det nItem=\"") + QString::number(det.Prod.nItem) + u'"', S("H01"));
        Gerador.gtCampo(S("nItem"), QString::number(det.Prod.nItem));
        EscreverProd(i);
        EscreverImposto(i);
        if (det.pDevol > 0) EscreverImpostoDevol(i);
        Gerador.IDNivel = S("H01");
        Campo(tcStr, S("V01"), S("infAdProd"), 1, 500, 0, det.infAdProd,
              S("Informações Adicionais do Produto"));
        EscreverObsItem(i);
        Grupo(S("/det"));
    }
    AlertaLimite(NFe.Det.Count(), 990, S("H02"), S("nItem"), kItem);
}

void TNFeW::EscreverGTIN(const QString& valor, const QString& id, const QString& tag, const QString& desc) {
    Campo(tcStr, id, tag, 0, 14, 1, valor, desc);
    if (valor != kSemGTIN && !valor.isEmpty()) Alerta(id, tag, desc, ValidarDocGTIN(valor));
}

void TNFeW::EscreverProd(int i) {
    TProd& p = NFe.Det[i].Prod;
    Grupo(S("prod"), S("I01"));
    Campo(tcStr, S("I02"), S("cProd"), 1, 60, 1, p.cProd, S("Código do produto ou serviço"));
    if (V() >= 4.00) {
        if (p.cEAN.trimmed().isEmpty()) p.cEAN = kSemGTIN;
        if (p.cEANTrib.trimmed().isEmpty()) p.cEANTrib = kSemGTIN;
    }
    EscreverGTIN(p.cEAN, S("I03"), S("cEAN"), S("Código de Barra do Item"));
    Campo(tcStr, S("I03a"), S("cBarra"), 3, 30, 0, p.cBarra, S("Código de barras diferente do padrão GTIN"));
    const bool homologacaoNFCe = p.nItem == 1 && NFe.Ide.modelo == 65 && NFe.Ide.tpAmb == taHomologacao;
    Campo(tcStr, S("I04"), S("xProd"), 1, 120, 1,
          homologacaoNFCe ? S("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL") : p.xProd,
          S("Descrição do produto ou serviço"));
    Campo(tcStr, S("I05"), S("NCM"), 2, 8, V() >= 2.00 ? 1 : 0, p.NCM, S("Código NCM"));
    const int digitosNCM = SomenteDigitos(p.NCM).size();
    if (digitosNCM != 2 && digitosNCM != 8) Alerta(S("I05"), S("NCM"), S("Código NCM"), kInvalido);
    EscreverNVE(i);
    if (V() >= 4.00) {
        if (!SomenteDigitos(p.CEST).isEmpty()) {
            Campo(tcStr, S("I05c"), S("CEST"), 7, 7, 1, SomenteDigitos(p.CEST),
                  S("Código Especificador da Substituição Tributária"));
            Campo(tcStr, S("I05d"), S("indEscala"), 1, 1, 0, IndEscalaToStr(p.indEscala),
                  S("Indicador de Produção em escala relevante"));
            Campo(tcStr, S("I05e"), S("CNPJFab"), 14, 14, 0, p.CNPJFab,
                  S("CNPJ do Fabricante da Mercadoria"));
        }
        Campo(tcStr, S("I05f"), S("cBenef"), 8, 10, 0, p.cBenef, S("Código de Benefício Fiscal na UF"));
        EscreverGCred(i);
    } else {
        Campo(tcStr, S("I05w"), S("CEST"), 7, 7, 0, SomenteDigitos(p.CEST),
              S("Código Especificador da Substituição Tributária"));
    }
    Campo(tcStr, S("I06"), S("EXTIPI"), 2, 3, 0, p.EXTIPI, S("Código EX TIPI"));
    Campo(tcEsp, S("I08"), S("CFOP"), 4, 4, 1, SomenteDigitos(p.CFOP), S("CFOP"));
    Campo(tcStr, S("I09"), S("uCom"), 1, 6, 1, p.uCom, S("Unidade Comercial"));
    Campo(tcDe4, S("I10"), S("qCom"), 0, 15, 1, p.qCom, S("Quantidade Comercial"));
    Campo(FormatoValor10ou4, S("I10a"), S("vUnCom"), 0, 21, 1, p.vUnCom,
          S("Valor Unitário de Comercialização"));
    Campo(tcDe2, S("I11"), S("vProd"), 0, 15, 1, p.vProd, S("Valor Total Bruto dos Produtos ou Serviços"));
    EscreverGTIN(p.cEANTrib, S("I12"), S("cEANTrib"), S("Código de Barra do Item Tributação"));
    Campo(tcStr, S("I12a"), S("cBarraTrib"), 3, 30, 0, p.cBarraTrib,
          S("Código de barras da unidade tributável diferente do padrão GTIN"));
    Campo(tcStr, S("I13"), S("uTrib"), 1, 6, 1, p.uTrib, S("Unidade Tributável"));
    Campo(tcDe4, S("I14"), S("qTrib"), 0, 15, 1, p.qTrib, S("Quantidade Tributável"));
    Campo(FormatoValor10ou4, S("I14a"), S("vUnTrib"), 0, 21, 1, p.vUnTrib, S("Valor Unitário de tributação"));
    Campo(tcDe2, S("I15"), S("vFrete"), 0, 15, 0, p.vFrete, S("Valor Total do Frete"));
    Campo(tcDe2, S("I16"), S("vSeg"), 0, 15, 0, p.vSeg, S("Valor Total do Seguro"));
    Campo(tcDe2, S("I17"), S("vDesc"), 0, 15, 0, p.vDesc, S("Valor do Desconto"));
    Campo(tcDe2, S("I17a"), S("vOutro"), 0, 15, 0, p.vOutro, S("Outras despesas acessórias"));
    if (V() >= 2.00)
        Campo(tcStr, S("I17b"), S("indTot"), 1, 1, 1, IndTotToStr(p.IndTot),
              S("Indica se valor do Item (vProd) entra no valor total da NF-e"));
    EscreverDI(i);
    EscreverDetExport(i);
    Campo(tcStr, S("I60"), S("xPed"), 1, 15, 0, p.xPed, S("Número do Pedido de Compra"));
    Campo(tcStr, S("I61"), S("nItemPed"), 1, 6, 0, SomenteDigitos(p.nItemPed), S("Item do Pedido de Compra"));
    Campo(tcStr, S("I70"), S("nFCI"), 36, 36, 0, p.nFCI, S("Número de controle da FCI"));
    if (V() >= 4.00) EscreverRastro(i);
    EscreverVeicProd(i);
    EscreverMed(i);
    EscreverArma(i);
    EscreverComb(i);
    Campo(tcStr, S("L109"), S("nRECOPI"), 20, 20, 0, p.nRECOPI, S("Número do RECOPI"));
    if (!p.nRECOPI.isEmpty() && !ValidarNumeroRECOPI(p.nRECOPI))
        Alerta(S("L109"), S("nRECOPI"), S("Número do RECOPI"), kInvalido);
    Grupo(S("/prod"));
}

void TNFeW::EscreverNVE(int i) {
    const TNVECollection& lista = NFe.Det[i].Prod.NVE;
    const QString desc = S("Nomenclatura de Valor Aduaneiro e Estatística");
    for (int j = 0; j < lista.Count(); ++j) {
        Campo(tcStr, S("I05a"), S("NVE"), 6, 6, 0, lista[j].NVE, desc);
        if (!ValidarNVE(lista[j].NVE)) Alerta(S("I05a"), S("NVE"), desc, kInvalido);
    }
    AlertaLimite(lista.Count(), 8, S("I05a"), S("NVE"), kItem);
}

void TNFeW::EscreverGCred(int i) {
    const TCredPresumidoCollection& lista = NFe.Det[i].Prod.CredPresumido;
    for (int j = 0; j < lista.Count(); ++j) {
        Grupo(S("gCred"), S("I05g"));
        Campo(tcStr, S("I05h"), S("cCredPresumido"), 8, 10, 1, lista[j].cCredPresumido,
              S("Código de Benefício Fiscal de Crédito Presumido"));
        Percentual(S("I05i"), S("pCredPresumido"), 1, lista[j].pCredPresumido,
                   S("Percentual do Crédito Presumido"));
        Campo(tcDe2, S("I05j"), S("vCredPresumido"), 1, 15, 1, lista[j].vCredPresumido,
              S("Valor do Crédito Presumido"));
        Grupo(S("/gCred"));
    }
    AlertaLimite(lista.Count(), 4, S("I05g"), S("gCred"), kItem);
}

void TNFeW::EscreverDI(int i) {
    const TDICollection& lista = NFe.Det[i].Prod.DI;
    for (int j = 0; j < lista.Count(); ++j) {
        const TDICollectionItem& di = lista[j];
        Grupo(S("DI"), S("I18"));
        Campo(tcStr, S("I19"), S("nDI"), 1, 15, 1, di.nDi, S("Numero do Documento de Importação"));
        Campo(tcDat, S("I20"), S("dDI"), 10, 10, 1, di.dDi, S("Data de registro da DI/DSI/DA"));
        Campo(tcStr, S("I21"), S("xLocDesemb"), 1, 60, 1, di.xLocDesemb, S("Local de desembaraço"));
        Campo(tcStr, S("I22"), S("UFDesemb"), 2, 2, 1, di.UFDesemb,
              S("Sigla da UF onde ocorreu o Desembaraço Aduaneiro"));
        if (!ValidarUF(di.UFDesemb))
            Alerta(S("I22"), S("UFDesemb"), S("Sigla da UF onde ocorreu o Desembaraço Aduaneiro"), kInvalido);
        Campo(tcDat, S("I23"), S("dDesemb"), 10, 10, 1, di.dDesemb, S("Data do Desembaraço Aduaneiro"));
        if (V() >= 3.00) {
            Campo(tcStr, S("I23a"), S("tpViaTransp"), 1, 2, 1, TpViaTranspToStr(di.tpViaTransp),
                  S("Via de transporte internacional"));
            Campo(tcDe2, S("I23b"), S("vAFRMM"), 0, 15, di.tpViaTransp == tvMaritima ? 1 : 0, di.vAFRMM,
                  S("Valor da AFRMM"));
            Campo(tcStr, S("I23c"), S("tpIntermedio"), 1, 1, 1, TpIntermedioToStr(di.tpIntermedio),
                  S("Forma de importação quanto a intermediação"));
            Gerador.wCampoCNPJCPF(S("I23d"), S("I23d1"), di.CNPJ, false);
            Campo(tcStr, S("I23e"), S("UFTerceiro"), 2, 2, 0, di.UFTerceiro, S("Sigla da UF"));
            if (!di.UFTerceiro.isEmpty() && !ValidarUF(di.UFTerceiro))
                Alerta(S("I23e"), S("UFTerceiro"), S("Sigla da UF"), kInvalido);
        }
        Campo(tcStr, S("I24"), S("cExportador"), 1, 60, 1, di.cExportador, S("Código do exportador"));
        EscreverAdi(i, j);
        Grupo(S("/DI"));
    }
    AlertaLimite(lista.Count(), 100, S("I18"), S("DI"), kItem);
}

void TNFeW::EscreverAdi(int i, int j) {
    const TAdiCollection& lista = NFe.Det[i].Prod.DI[j].adi;
    for (int k = 0; k < lista.Count(); ++k) {
        const TAdiCollectionItem& a = lista[k];
        Grupo(S("adi"), S("I25"));
        Campo(tcInt, S("I26"), S("nAdicao"), 1, 3, 0, a.nAdicao, S("Numero da Adição"));
        Campo(tcInt, S("I27"), S("nSeqAdic"), 1, 5, 1, a.nSeqAdi,
              S("Numero sequencial do item dentro da Adição"));
        Campo(tcStr, S("I28"), S("cFabricante"), 1, 60, 1, a.cFabricante,
              S("Código do fabricante estrangeiro"));
        Campo(tcDe2, S("I29"), S("vDescDI"), 0, 15, 0, a.vDescDI,
              S("Valor do desconto do item da DI – Adição"));
        Campo(tcStr, S("I29a"), S("nDraw"), 1, 20, 0, a.nDraw, S("Número do Drawback"));
        if (!a.nDraw.trimmed().isEmpty() && !ValidarNumeroDrawback(a.nDraw))
            Alerta(S("I29a"), S("nDraw"), S("Número do Drawback"), kInvalido);
        Grupo(S("/adi"));
    }
    AlertaLimite(lista.Count(), 999, S("I25"), S("adi"), kItem);
}

void TNFeW::EscreverDetExport(int i) {
    const TdetExportCollection& lista = NFe.Det[i].Prod.detExport;
    for (int j = 0; j < lista.Count(); ++j) {
        const TdetExportCollectionItem& e = lista[j];
        Grupo(S("detExport"), S("I50"));
        Campo(tcStr, S("I51"), S("nDraw"), 1, 20, 0, e.nDraw, S("Número do Drawback"));
        if (!e.nDraw.trimmed().isEmpty() && !ValidarNumeroDrawback(e.nDraw))
            Alerta(S("I51"), S("nDraw"), S("Número do Drawback"), kInvalido);
        if (!e.nRE.isEmpty() || !e.chNFe.isEmpty()) {
            Grupo(S("exportInd"), S("I52"));
            Campo(tcStr, S("I53"), S("nRE"), 0, 12, 1, e.nRE, S("Número do Registro de Exportação"));
            if (!ValidarNumeroRE(e.nRE))
                Alerta(S("I53"), S("nRE"), S("Número do Registro de Exportação"), kInvalido);
            Campo(tcEsp, S("I54"), S("chNFe"), 44, 44, 1, SomenteDigitos(e.chNFe),
                  S("Chave de acesso das NF-e referenciadas"));
            if (!ValidarChave(e.chNFe))
                Alerta(S("I54"), S("chNFe"), S("Chave de acesso das NF-e referenciadas"), kInvalido);
            Campo(tcDe4, S("I55"), S("qExport"), 0, 15, 1, e.qExport,
                  S("Quantidade do item efetivamente exportado"));
            Grupo(S("/exportInd"));
        }
        Grupo(S("/detExport"));
    }
    AlertaLimite(lista.Count(), 500, S("I50"), S("detExport"), kItem);
}

void TNFeW::EscreverRastro(int i) {
    const TRastroCollection& lista = NFe.Det[i].Prod.rastro;
    for (int j = 0; j < lista.Count(); ++j) {
        const TRastroCollectionItem& r = lista[j];
        Grupo(S("rastro"), S("I80"));
        Campo(tcStr, S("I81"), S("nLote"), 1, 20, 1, r.nLote, S("Número do lote do produto"));
        Campo(tcDe3, S("I82"), S("qLote"), 0, 11, 1, r.qLote, S("Quantidade de produto no lote"));
        Campo(tcDat, S("I83"), S("dFab"), 10, 10, 1, r.dFab, S("Data de fabricação/produção"));
        Campo(tcDat, S("I84"), S("dVal"), 10, 10, 1, r.dVal, S("Data de validade"));
        Campo(tcStr, S("I85"), S("cAgreg"), 1, 20, 0, r.cAgreg, S("Código de Agregação"));
        Grupo(S("/rastro"));
    }
    AlertaLimite(lista.Count(), 500, S("I80"), S("rastro"), kItem);
}

void TNFeW::EscreverVeicProd(int i) {
    const TveicProd& v = NFe.Det[i].Prod.veicProd;
    if (v.chassi.trimmed().isEmpty()) return;
    Grupo(S("veicProd"), S("J01"));
    Campo(tcStr, S("J02"), S("tpOp"), 1, 1, 1, TpOpVeicToStr(v.tpOP), S("Tipo da Operação"));
    Campo(tcStr, S("J03"), S("chassi"), 17, 17, 1, v.chassi, S("Chassi do veículo"));
    Campo(tcStr, S("J04"), S("cCor"), 1, 4, 1, v.cCor, S("Cor"));
    Campo(tcStr, S("J05"), S("xCor"), 1, 40, 1, v.xCor, S("Descrição da Cor"));
    Campo(tcStr, S("J06"), S("pot"), 1, 4, 1, v.pot, S("Potência Motor"));
    if (V() >= 2.00)
        Campo(tcStr, S("J07"), S("cilin"), 1, 4, 1, v.Cilin, S("Cilindradas"));
    else
        Campo(tcStr, S("J07"), S("CM3"), 4, 4, 1, v.Cilin, S("Cilindradas"));
    Campo(tcStr, S("J08"), S("pesoL"), 0, 9, 1, v.pesoL, S("Peso Líquido"));
    Campo(tcStr, S("J09"), S("pesoB"), 0, 9, 1, v.pesoB, S("Peso Bruto"));
    Campo(tcStr, S("J10"), S("nSerie"), 0, 9, 1, v.nSerie, S("Serial (série)"));
    Campo(tcStr, S("J11"), S("tpComb"), 1, 2, 1, v.tpComb, S("Tipo de combustível"));
    Campo(tcStr, S("J12"), S("nMotor"), 0, 21, 1, v.nMotor, S("Número de Motor"));
    if (V() >= 2.00)
        Campo(tcStr, S("J13"), S("CMT"), 1, 9, 1, v.CMT, S("Capacidade Máxima de Tração"));
    else
        Campo(tcStr, S("J13"), S("CMKG"), 9, 9, 1, v.CMT, S("Capacidade Máxima de Tração"));
    Campo(tcStr, S("J14"), S("dist"), 0, 4, 1, v.dist, S("Distância entre eixos"));
    Campo(tcInt, S("J16"), S("anoMod"), 0, 4, 1, v.anoMod, S("Ano Modelo de Fabricação"));
    Campo(tcInt, S("J17"), S("anoFab"), 0, 4, 1, v.anoFab, S("Ano de Fabricação"));
    Campo(tcStr, S("J18"), S("tpPint"), 0, 1, 1, v.tpPint, S("Tipo de Pintura"));
    Campo(tcInt, S("J19"), S("tpVeic"), 0, 2, 1, v.tpVeic, S("Tipo de Veículo"));
    Campo(tcInt, S("J20"), S("espVeic"), 0, 1, 1, v.espVeic, S("Espécie de Veículo"));
    Campo(tcStr, S("J21"), S("VIN"), 0, 1, 1, v.VIN, S("Condição do VIN"));
    Campo(tcStr, S("J22"), S("condVeic"), 0, 1, 1, CondVeicToStr(v.condVeic), S("Condição do Veículo"));
    Campo(tcStr, S("J23"), S("cMod"), 0, 6, 1, v.cMod, S("Código Marca Modelo"));
    if (V() >= 2.00) {
        Campo(tcStr, S("J24"), S("cCorDENATRAN"), 0, 2, 1, v.cCorDENATRAN, S("Código da Cor DENATRAN"));
        Campo(tcInt, S("J25"), S("lota"), 1, 3, 1, v.lota, S("Capacidade máxima de lotação"));
        Campo(tcInt, S("J26"), S("tpRest"), 1, 1, 1, v.tpRest, S("Restrição"));
    }
    Grupo(S("/veicProd"));
}

void TNFeW::EscreverMed(int i) {
    const TMedCollection& lista = NFe.Det[i].Prod.med;
    for (int j = 0; j < lista.Count(); ++j) {
        const TMedCollectionItem& m = lista[j];
        Grupo(S("med"), S("K01"));
        if (V() >= 4.00) {
            Campo(tcStr, S("K01a"), S("cProdANVISA"), 6, 13, 1, m.cProdANVISA,
                  S("Código de Produto da ANVISA"));
            if (!ValidarCodigoANVISA(m.cProdANVISA))
                Alerta(S("K01a"), S("cProdANVISA"), S("Código de Produto da ANVISA"), S("Valor inválido."));
            Campo(tcStr, S("K01b"), S("xMotivoIsencao"), 1, 255, 0, m.xMotivoIsencao,
                  S("Código de Produto da ANVISA"));
        } else {
            Campo(tcStr, S("K02"), S("nLote"), 1, 20, 1, m.nLote, S("Número do lote do medicamento"));
            Campo(tcDe3, S("K03"), S("qLote"), 0, 11, 1, m.qLote, S("Quantidade de produtos no lote"));
            Campo(tcDat, S("K04"), S("dFab"), 10, 10, 1, m.dFab, S("Data de fabricação"));
            Campo(tcDat, S("K05"), S("dVal"), 10, 10, 1, m.dVal, S("Data de validade"));
        }
        Campo(tcDe2, S("K06"), S("vPMC"), 0, 15, 1, m.vPMC, S("Preço máximo consumidor"));
        Grupo(S("/med"));
    }
    AlertaLimite(lista.Count(), V() >= 4.00 ? 1 : 500, S("K01"), S("med"), kItem);
}

void TNFeW::EscreverArma(int i) {
    const TArmaCollection& lista = NFe.Det[i].Prod.arma;
    for (int j = 0; j < lista.Count(); ++j) {
        const TArmaCollectionItem& a = lista[j];
        Grupo(S("arma"), S("L01"));
        Campo(tcStr, S("L02"), S("tpArma"), 1, 1, 1, TpArmaToStr(a.tpArma),
              S("Indicador do tipo de arma de fogo"));
        Campo(tcStr, S("L03"), S("nSerie"), 1, 15, 1, a.nSerie, S("Número de série da arma"));
        Campo(tcStr, S("L04"), S("nCano"), 1, 15, 1, a.nCano, S("Número de série do cano"));
        Campo(tcStr, S("L05"), S("descr"), 1, 256, 1, a.descr, S("Descrição completa da arma"));
        Grupo(S("/arma"));
    }
    AlertaLimite(lista.Count(), 500, S("L01"), S("arma"), kItem);
}

void TNFeW::EscreverComb(int i) {
    const TComb& c = NFe.Det[i].Prod.comb;
    if (c.cProdANP <= 0) return;
    Grupo(S("comb"), S("L01"));
    Campo(tcInt, S("LA02"), S("cProdANP"), 9, 9, 1, c.cProdANP, S("Código de produto da ANP"));
    if (V() < 4.00) Campo(tcDe4, S("LA03"), S("pMixGN"), 0, 6, 0, c.pMixGN, S("Percentual de Gás Natural"));
    if (V() >= 4.00) {
        Campo(tcStr, S("LA03"), S("descANP"), 2, 95, 1, c.descANP, S("Descrição do produto conforme ANP"));
        if (c.cProdANP == 210203001) {
            const struct {
                const char* id;
                const char* tag;
                double valor;
            } percentuais[] = {
                {"LA03a", "pGLP", c.pGLP}, {"LA03b", "pGNn", c.pGNn}, {"LA03c", "pGNi", c.pGNi}};
            for (const auto& p : percentuais) {
                if (p.valor == 100)
                    Campo(tcDe2, S(p.id), S(p.tag), 1, 7, 0, p.valor);
                else
                    Campo(tcDe4, S(p.id), S(p.tag), 1, 7, 1, p.valor);
            }
        }
        Campo(tcDe2, S("LA03d"), S("vPart"), 1, 15, 1, c.vPart, S("Valor de partida"));
    }
    if (!c.CODIF.trimmed().isEmpty())
        Campo(tcEsp, S("LA04"), S("CODIF"), 0, 21, 1, c.CODIF,
              S("Código de autorização / registro do CODIF"));
    if (c.qTemp != 0)
        Campo(tcDe4, S("LA05"), S("qTemp"), 1, 16, 1, c.qTemp,
              S("Quantidade de combustível faturada à temperatura ambiente"));
    const bool formaAntiga =
        V() < 2.00 && (c.ICMS.vBCICMS > 0 || c.ICMS.vICMS > 0 || c.ICMS.vBCICMSST > 0 || c.ICMS.vICMSST > 0 ||
                       c.ICMSInter.vBCICMSSTDest > 0 || c.ICMSInter.vICMSSTDest > 0 ||
                       c.ICMSCons.vBCICMSSTCons > 0 || c.ICMSCons.vICMSSTCons > 0);
    if (!formaAntiga) {
        Campo(tcStr, S("LA06"), S("UFCons"), 2, 2, 1, c.UFcons, S("Sigla da UF de consumo"));
        if (!ValidarUF(c.UFcons)) Alerta(S("L120"), S("UFcons"), S("Sigla da UF de consumo"), kInvalido);
        EscreverCIDE(i);
        if (c.encerrante.nBico > 0) EscreverEncerrante(i);
        Campo(tcDe4, S("LA17"), S("pBio"), 1, 7, 0, c.pBio,
              S("Percentual do índice de mistura do Biodiesel"));
        if (c.origComb.Count() > 0) EscreverOrigComb(i);
    } else {
        EscreverCIDE(i);
        EscreverICMSComb(i);
        if (c.ICMSInter.vBCICMSSTDest > 0 || c.ICMSInter.vICMSSTDest > 0) EscreverICMSInter(i);
        if (c.ICMSCons.vBCICMSSTCons > 0 || c.ICMSCons.vICMSSTCons > 0 ||
            !c.ICMSCons.UFcons.trimmed().isEmpty())
            EscreverICMSCons(i);
    }
    Grupo(S("/comb"));
}

void TNFeW::EscreverCIDE(int i) {
    const TCIDE& c = NFe.Det[i].Prod.comb.CIDE;
    if (!(c.qBCProd > 0 || c.vAliqProd > 0 || c.vCIDE > 0)) return;
    Grupo(S("CIDE"), S("L105"));
    Campo(tcDe4, S("L106"), S("qBCProd"), 1, 16, 1, c.qBCProd, S("BC do CIDE"));
    Campo(tcDe4, S("L107"), S("vAliqProd"), 1, 15, 1, c.vAliqProd, S("Valor da alíquota do CIDE"));
    Campo(tcDe2, S("L108"), S("vCIDE"), 1, 15, 1, c.vCIDE, S("Valor do CIDE"));
    Grupo(S("/CIDE"));
}

void TNFeW::EscreverEncerrante(int i) {
    Grupo(S("encerrante"), S("LA11"));
    EscreverCamposNFe(Gerador, V(), CamposEncerrante(), NFe.Det[i].Prod.comb.encerrante);
    Grupo(S("/encerrante"));
}

void TNFeW::EscreverOrigComb(int i) {
    const TorigCombCollection& lista = NFe.Det[i].Prod.comb.origComb;
    for (int j = 0; j < lista.Count(); ++j) {
        Grupo(S("origComb"), S("LA18"));
        EscreverCamposNFe(Gerador, V(), CamposOrigComb(), lista[j]);
        Grupo(S("/origComb"));
    }
    AlertaLimite(lista.Count(), 30, S("LA18"), S("origComb"), kItem);
}

void TNFeW::EscreverICMSComb(int i) {
    const TICMSComb& c = NFe.Det[i].Prod.comb.ICMS;
    Grupo(S("ICMSComb"), S("L109"));
    Campo(tcDe2, S("L110"), S("vBCICMS"), 1, 15, 1, c.vBCICMS, S("BC do ICMS"));
    Campo(tcDe2, S("L111"), S("vICMS"), 1, 15, 1, c.vICMS, S("Valor do ICMS"));
    Campo(tcDe2, S("L112"), S("vBCICMSST"), 1, 15, 1, c.vBCICMSST, S("BC do ICMS ST retido"));
    Campo(tcDe2, S("L113"), S("vICMSST"), 1, 15, 1, c.vICMSST, S("Valor do ICMS ST retido"));
    Grupo(S("/ICMSComb"));
}

void TNFeW::EscreverICMSInter(int i) {
    const TICMSInter& c = NFe.Det[i].Prod.comb.ICMSInter;
    Grupo(S("ICMSInter"), S("L114"));
    Campo(tcDe2, S("L115"), S("vBCICMSSTDest"), 1, 15, 1, c.vBCICMSSTDest, S("BC do ICMS ST da UF destino"));
    Campo(tcDe2, S("L116"), S("vICMSSTDest"), 1, 15, 1, c.vICMSSTDest, S("Valor do ICMS ST da UF destino"));
    Grupo(S("/ICMSInter"));
}

void TNFeW::EscreverICMSCons(int i) {
    const TICMSCons& c = NFe.Det[i].Prod.comb.ICMSCons;
    Grupo(S("ICMSCons"), S("L117"));
    Campo(tcDe2, S("L118"), S("vBCICMSSTCons"), 1, 15, 1, c.vBCICMSSTCons,
          S("BC do ICMS ST da UF de consumo"));
    Campo(tcDe2, S("L119"), S("vICMSSTCons"), 1, 15, 1, c.vICMSSTCons,
          S("Valor do ICMS ST da UF de consumo"));
    Campo(tcStr, S("L120"), S("UFCons"), 2, 2, 1, c.UFcons, S("Sigla da UF de consumo"));
    if (!ValidarUF(c.UFcons)) Alerta(S("L120"), S("UFcons"), S("Sigla da UF de consumo"), kInvalido);
    Grupo(S("/ICMSCons"));
}

void TNFeW::EscreverImposto(int i) {
    const TImposto& imp = NFe.Det[i].Imposto;
    Grupo(S("imposto"), S("M01"));
    Campo(tcDe2, S("M02"), S("vTotTrib"), 1, 15, 0, imp.vTotTrib, S("Valor Total Aproximado dos Tributos"));
    const bool servico =
        imp.ISSQN.cSitTrib != ISSQNcSitTribVazio || (V() > 3.00 && !imp.ISSQN.cListServ.isEmpty());
    if (servico) {
        if (V() >= 3.00) EscreverIPI(i);
        EscreverISSQN(i);
    } else {
        EscreverICMS(i);
        EscreverIPI(i);
        EscreverII(i);
    }
    EscreverPIS(i);
    EscreverPISST(i);
    EscreverCOFINS(i);
    EscreverCOFINSST(i);
    if (imp.ICMSUFDest.pICMSInterPart > 0) EscreverICMSUFDest(i);
    EscreverIS(i);
    EscreverIBSCBS(i);
    Gerador.IDNivel = S("H01");
    Grupo(S("/imposto"));
}

} // namespace qelt::fiscal::nfe

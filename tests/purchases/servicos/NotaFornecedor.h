/*
 * Builds the XML text of an authorised supplier invoice from a few plain fields, so that a test
 * sets just what matters to it. A note holds its header, items and instalments, and Xml() joins
 * them into one document, working out the totals from the items at the moment of the call.
 * Whatever has no field is fixed text, such as the issue date and the tax totals. Texts go in as
 * they stand, so a name with & or < must be given already escaped.
 */
#pragma once
// A supplier's processed NF-e written for a test: only the groups the staging reads.
#include <QString>
#include <QStringList>
#include <vector>

namespace qelt::test {

struct TItemNotaTeste {
    QString cProd = "A1", cEAN = "SEM GTIN", xProd = "Item", NCM = "09012100", CEST, CFOP = "5102",
            uCom = "UN";
    // The discount is kept apart from the price: vProd() is the gross value, and vDesc comes off
    // in the note's total.
    double qCom = 1, vUnCom = 10, vDesc = 0;
    QString infAdProd;
    // The ICMS group, e.g. "<ICMS00><orig>0</orig><CST>00</CST>...</ICMS00>"
    QString icms = "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>0.00</vBC><pICMS>0.00</pICMS>"
                   "<vICMS>0.00</vICMS></ICMS00>";
    double vProd() const { return qCom * vUnCom; }
};

struct TDupTeste {
    // The due date is copied as text, so it must already be in the form the NF-e uses, such as
    // 2026-12-31.
    QString nDup, dVenc;
    double vDup;
};

struct TNotaTeste {
    QString cnpj = "11222333000181", xNome = "FORNECEDOR TESTE LTDA", uf = "PA", crt = "3", nNF = "555";
    // The key is not worked out from the other fields. It agrees with the defaults (15 for the
    // state, 2612 for the month, the CNPJ, number 555), so a test that changes nNF or cnpj and
    // needs a matching key sets this too.
    QString chave = "15261211222333000181550010000005551000005550";
    // the recipient: the shop of the test fixtures unless a test says otherwise
    QString destCnpj = "11222333000181", destNome = "LOJA TESTE";
    // A note starts with one default item worth 10.00. Appending gives two items; assign the list
    // to replace it.
    std::vector<TItemNotaTeste> itens{TItemNotaTeste{}};
    std::vector<TDupTeste> dups;
    double vFrete = 0, vOutro = 0; // added to vNF
    double vProdTotal() const {
        double s = 0;
        // The sum uses unrounded values and is rounded when written: three items of 0.333 show
        // 0.33 each and 1.00 in total.
        for (const auto& i : itens)
            s += i.vProd();
        return s;
    }
    double vDescTotal() const {
        double s = 0;
        for (const auto& i : itens)
            s += i.vDesc;
        return s;
    }

    QString Xml() const {
        // QString::number writes a decimal point whatever the locale, as the XML needs. Quantities
        // are written with 4 places and unit prices with 10, the rest with 2.
        auto n = [](double v, int casas = 2) { return QString::number(v, 'f', casas); };
        QString det;
        for (size_t k = 0; k < itens.size(); ++k) {
            const auto& i = itens[k];
            // The item number is filled first; the marks %2 to %5 are then replaced in one pass,
            // so a "%1" inside a product name is not taken for a mark. Optional tags such as CEST
            // and vDesc are left out when empty or zero.
            det +=
                QString(
                    "<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN>%3</cEAN><xProd>%4</xProd><NCM>%5</NCM>")
                    .arg(k + 1)
                    .arg(i.cProd, i.cEAN, i.xProd, i.NCM) +
                (i.CEST.isEmpty() ? QString() : "<CEST>" + i.CEST + "</CEST>") +
                QString("<CFOP>%1</CFOP><uCom>%2</uCom><qCom>%3</qCom><vUnCom>%4</vUnCom><vProd>%5</vProd>"
                        "<cEANTrib>%6</cEANTrib><uTrib>%2</uTrib><qTrib>%3</qTrib><vUnTrib>%4</vUnTrib>")
                    .arg(i.CFOP, i.uCom, n(i.qCom, 4), n(i.vUnCom, 10), n(i.vProd()), i.cEAN) +
                (i.vDesc > 0 ? "<vDesc>" + n(i.vDesc) + "</vDesc>" : QString()) +
                "<indTot>1</indTot></prod><imposto><ICMS>" + i.icms +
                "</ICMS><PIS><PISAliq><CST>01</CST><vBC>" + n(i.vProd()) +
                "</vBC><pPIS>0.65</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</"
                "CST><vBC>" +
                n(i.vProd()) +
                "</vBC><pCOFINS>3.00</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>"
                "</imposto>" +
                (i.infAdProd.isEmpty() ? QString() : "<infAdProd>" + i.infAdProd + "</infAdProd>") + "</det>";
        }
        QString cobr;
        // Without instalments the billing group is missing altogether, not present and empty.
        if (!dups.empty()) {
            cobr = "<cobr>";
            for (const auto& d : dups)
                cobr += "<dup><nDup>" + d.nDup + "</nDup><dVenc>" + d.dVenc + "</dVenc><vDup>" + n(d.vDup) +
                        "</vDup></dup>";
            cobr += "</cobr>";
        }
        // A default note with a discount of 1 and freight of 5 comes to 10 - 1 + 5 = 14.00. Taxes
        // never enter, as their totals are written as 0.00 even when an item's icms group holds
        // values.
        const double vNF = vProdTotal() - vDescTotal() + vFrete + vOutro;
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe" +
               chave +
               "\" versao=\"4.00\"><ide><cUF>15</cUF><cNF>00000555</cNF><natOp>VENDA</natOp><mod>55</mod>"
               "<serie>1</serie><nNF>" +
               nNF +
               "</nNF><dhEmi>2026-12-01T10:00:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
               "<cMunFG>1501402</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb>"
               "<finNFe>1</finNFe><indFinal>0</indFinal><indPres>0</indPres><procEmi>0</procEmi>"
               "<verProc>1</verProc></ide><emit><CNPJ>" +
               cnpj + "</CNPJ><xNome>" + xNome +
               "</xNome><xFant>FORNECEDOR</xFant><enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>10</nro>"
               "<xBairro>CENTRO</xBairro><cMun>1501402</cMun><xMun>BELEM</xMun><UF>" +
               uf +
               "</UF><CEP>6600000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais><fone>9133334444</fone>"
               "</enderEmit><IE>150000000</IE><CRT>" +
               crt + "</CRT></emit>" +
               (destCnpj.isEmpty() ? QString()
                                   : QString("<dest>%1<xNome>%2</xNome><indIEDest>9</indIEDest></dest>")
                                         .arg((destCnpj.size() == 11 ? "<CPF>" + destCnpj + "</CPF>"
                                                                     : "<CNPJ>" + destCnpj + "</CNPJ>"),
                                              destNome)) +
               det +
               "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS>"
               "<vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST>"
               "<vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>" +
               n(vProdTotal()) + "</vProd><vFrete>" + n(vFrete) + "</vFrete><vSeg>0.00</vSeg><vDesc>" +
               n(vDescTotal()) +
               "</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
               "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>" +
               n(vOutro) + "</vOutro><vNF>" + n(vNF) +
               "</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp>" + cobr +
               "</infNFe></NFe><protNFe "
               "versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>1</verAplic><chNFe>" +
               chave +
               "</chNFe><dhRecbto>2026-12-01T10:05:00-03:00</dhRecbto><nProt>115260000000001</nProt>"
               "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
    }
};

} // namespace qelt::test

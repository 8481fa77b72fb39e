/*
 * Flattens a TNFe and the caller's options into one TConteudoDANFE, so that the layouts work from
 * ready texts and plain figures. MontarConteudoDANFE fills the header fields itself, then hands
 * the same note and content to one Montar function per block of the printout. Item values and
 * totals stay as doubles for the layout to format, while documents, dates, postal codes and volume
 * weights leave as text, blank when the note lacks them. Order matters where the additional
 * information is built, because it reads the tax burden and the total already stored in the
 * content.
 */
#include "printouts/danfe/ConteudoDANFE.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"

#include <QLocale>
#include <cmath>

namespace qelt::printouts::danfe {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

// The locale is fixed rather than taken from the machine, so 1234.5 prints as "1.234,50" under any
// system setting.
QString FormatarValorDANFE(double valor, int casas) {
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(valor, 'f', casas);
}

// The last group may be shorter, since mid() stops at the end of the text. A 44-digit key gives 11
// groups, 54 characters with the spaces; an empty key gives an empty text.
QString FormatarChaveDANFE(const QString& chave) {
    QStringList grupos;
    for (qsizetype i = 0; i < chave.size(); i += 4)
        grupos << chave.mid(i, 4);
    return grupos.join(u' ');
}

// The number of digits alone picks the mask: 12345678000195 becomes "12.345.678/0001-95" and
// 12345678901 becomes "123.456.789-01". With another count the text returns exactly as received,
// its own punctuation included.
QString FormatarDocumentoDANFE(const QString& documento) {
    const QString d = br::SomenteDigitos(documento);
    if (d.size() == 14)
        return d.left(2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12, 2);
    if (d.size() == 11) return d.left(3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    return documento;
}

namespace {

// The postal code is held as a number and so has lost its leading zeros; 1310100 is padded back to
// "01310-100". Zero or less means not informed and prints blank.
QString CepFormatadoDANFE(int cep) {
    if (cep <= 0) return {};
    const QString c = QString::number(cep).rightJustified(8, '0');
    return c.left(5) + '-' + c.mid(5);
}

// "(11) 3333-4444", "(11) 98888-7777"; other lengths as written.
QString FoneFormatadoDANFE(const QString& fone) {
    // Length is judged on the digits, so existing punctuation does not matter. A number that
    // carries a country code has more than 11 digits and is returned as written.
    const QString d = br::SomenteDigitos(fone);
    if (d.size() == 10) return "(" + d.left(2) + ") " + d.mid(2, 4) + "-" + d.mid(6);
    if (d.size() == 11) return "(" + d.left(2) + ") " + d.mid(2, 5) + "-" + d.mid(7);
    return fone;
}

// Pads to nine digits before cutting into threes, so 123 gives "000.000.123". The mask has room
// for nine digits at most.
QString NumeroFormatadoDANFE(int numero) {
    const QString n = QString::number(numero).rightJustified(9, '0');
    return n.left(3) + '.' + n.mid(3, 3) + '.' + n.mid(6, 3);
}

// An invalid date, which is how a missing one arrives, becomes an empty text instead of a wrong
// day.
QString DataDANFE(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString HoraDANFE(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// Module 11 with weights 2 to 9 from the right; rests 0 and 1 give 0.
int DigitoModulo11DANFE(const QString& numero) {
    // For "123" the sum is 3*2 + 2*3 + 1*4 = 16, the rest is 5 and the digit is 6. The input must
    // hold digits only, because digitValue() returns -1 for other characters.
    int soma = 0, peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += numero.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// The "dados da NF-e" of a note printed on security form: state, form, recipient's
// document, total in cents, own and ST ICMS flags, day of issue and a check digit.
QString DadosContingenciaDANFE(const TNFe& n) {
    // A recipient without CNPJ or CPF, such as a foreign one, is coded as 14 zeros so that the
    // field keeps its width.
    QString doc = br::SomenteDigitos(n.Dest.CNPJCPF);
    if (doc.isEmpty()) doc = QString(14, u'0');
    // Fixed widths make the code readable by position: 2 + 1 + 14 + 14 + 1 + 1 + 2 = 35 digits. A
    // CPF gets three zeros in front, and a total of 1234.56 becomes 00000000123456. The two flags
    // are 1 when the amount is above zero and 2 otherwise.
    QString d = QString::number(n.Ide.cUF).rightJustified(2, '0') + TpEmisToStr(n.Ide.tpEmis) +
                doc.rightJustified(14, '0') +
                QString::number(br::Centavos(n.Total.ICMSTot.vNF)).rightJustified(14, '0') +
                (n.Total.ICMSTot.vICMS > 0 ? u'1' : u'2') + (n.Total.ICMSTot.vST > 0 ? u'1' : u'2') +
                QString::number(n.Ide.dEmi.date().day()).rightJustified(2, '0');
    // The check digit covers the 35 digits before it and becomes the 36th.
    return d + QString::number(DigitoModulo11DANFE(d));
}

// The origin digit comes first, then the code of the issuer's tax regime: CSOSN for Simples
// Nacional and MEI, CST for the others. Origin 0 with CSOSN 102 prints "0102"; origin 0 with CST
// 00 prints "000".
QString CstDoItemDANFE(const TNFe& n, const TDetCollectionItem& det) {
    const TICMS& icms = det.Imposto.ICMS;
    const QString orig = OrigToStr(icms.orig);
    if (n.Emit.CRT == crtSimplesNacional || n.Emit.CRT == crtMEI) return orig + CSOSNIcmsToStr(icms.CSOSN);
    return orig + CSTICMSToStr(icms.CST);
}

void MontarEmitenteDANFE(const TNFe& n, TConteudoDANFE& c) {
    const TenderEmit& e = n.Emit.EnderEmit;
    c.EmitNome = n.Emit.xNome;
    c.EmitFantasia = n.Emit.xFant;
    c.EmitCNPJ = FormatarDocumentoDANFE(n.Emit.CNPJCPF);
    c.EmitIE = n.Emit.IE;
    c.EmitIEST = n.Emit.IEST;
    c.EmitIM = n.Emit.IM;
    QString rua = e.xLgr + ", " + e.nro;
    if (!e.xCpl.isEmpty()) rua += " - " + e.xCpl;
    c.EmitEndereco << rua;
    c.EmitEndereco << e.xBairro + " - " + e.xMun + " - " + e.UF + " - CEP " + CepFormatadoDANFE(e.CEP);
    // The phone line is added only when there is a phone, so the address list has two or three
    // lines.
    if (!e.fone.isEmpty()) c.EmitEndereco << "Fone: " + FoneFormatadoDANFE(e.fone);
}

void MontarDestinatarioDANFE(const TNFe& n, TConteudoDANFE& c) {
    const TDest& d = n.Dest;
    // One of the three identifications is enough. The receipt relies on this flag to choose
    // between the consumer's data and the "not identified" line.
    c.TemDestinatario = !d.CNPJCPF.isEmpty() || !d.idEstrangeiro.isEmpty() || !d.xNome.isEmpty();
    c.DestNome = d.xNome;
    // A foreign identification takes precedence over CNPJ and CPF, and it is printed without a
    // mask.
    if (!d.idEstrangeiro.isEmpty()) {
        c.DestRotuloDocumento = QStringLiteral("ID ESTRANGEIRO");
        c.DestDocumento = d.idEstrangeiro;
    } else {
        // Only 11 digits give the CPF label; any other length, an empty document included, is
        // labelled CNPJ.
        c.DestRotuloDocumento =
            br::SomenteDigitos(d.CNPJCPF).size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
        c.DestDocumento = FormatarDocumentoDANFE(d.CNPJCPF);
    }
    c.DestIE = d.IE;
    const TEnderDest& e = d.EnderDest;
    // Without a street the whole line stays empty; otherwise a lone comma would be printed.
    c.DestEndereco =
        e.xLgr.isEmpty() ? QString() : e.xLgr + ", " + e.nro + (e.xCpl.isEmpty() ? "" : " - " + e.xCpl);
    c.DestBairro = e.xBairro;
    c.DestCEP = CepFormatadoDANFE(e.CEP);
    c.DestMunicipio = e.xMun;
    c.DestUF = e.UF;
    c.DestFone = FoneFormatadoDANFE(e.fone);
}

void MontarTransporteDANFE(const TNFe& n, TConteudoDANFE& c) {
    const TTransp& t = n.Transp;
    c.ModalidadeFrete = ModFreteToDesc(t.modFrete, ve400); // "0 - REMETENTE"
    c.TranspNome = t.Transporta.xNome;
    c.TranspDocumento = FormatarDocumentoDANFE(t.Transporta.CNPJCPF);
    c.TranspIE = t.Transporta.IE;
    c.TranspEndereco = t.Transporta.xEnder;
    c.TranspMunicipio = t.Transporta.xMun;
    c.TranspUF = t.Transporta.UF;
    c.Placa = t.veicTransp.placa;
    c.PlacaUF = t.veicTransp.UF;
    c.RNTC = t.veicTransp.RNTC;
    // A note without volume groups leaves these texts blank. Groups of 3 and 2 volumes weighing
    // 10.5 and 4.25 kg gross print as 5 and "14,750".
    if (t.Vol.Count() > 0) {
        // Several volume groups print as one line: the counts and weights summed.
        int q = 0;
        double pb = 0, pl = 0;
        for (int i = 0; i < t.Vol.Count(); ++i) {
            q += t.Vol[i].qVol;
            pb += t.Vol[i].pesoB;
            pl += t.Vol[i].pesoL;
        }
        c.VolQuantidade = q ? QString::number(q) : QString();
        // Kind, brand and numbering cannot be summed, so the first group speaks for the rest.
        c.VolEspecie = t.Vol[0].esp;
        c.VolMarca = t.Vol[0].marca;
        c.VolNumeracao = t.Vol[0].nVol;
        // A zero weight counts as not informed and prints blank rather than "0,000".
        c.VolPesoBruto = pb > 0 ? FormatarValorDANFE(pb, 3) : QString();
        c.VolPesoLiquido = pl > 0 ? FormatarValorDANFE(pl, 3) : QString();
    }
}

void MontarItensDANFE(const TNFe& n, TConteudoDANFE& c) {
    for (int i = 0; i < n.Det.Count(); ++i) {
        const TDetCollectionItem& det = n.Det[i];
        const TProd& p = det.Prod;
        TItemDANFE it;
        it.Codigo = p.cProd;
        it.Descricao = det.infAdProd.isEmpty() ? p.xProd : p.xProd + " " + det.infAdProd;
        it.NCM = p.NCM;
        it.CST = CstDoItemDANFE(n, det);
        it.CFOP = p.CFOP;
        it.Unidade = p.uCom;
        it.Quantidade = p.qCom;
        it.ValorUnitario = p.vUnCom;
        // The item total is stored apart from its discount and surcharge; the receipt works out
        // the net figure from the three.
        it.ValorTotal = p.vProd;
        it.Desconto = p.vDesc;
        // Other expenses, freight and insurance become one surcharge: 5 + 10 + 2 gives 17. The
        // receipt adds up the same three components for the whole note.
        it.Acrescimo = p.vOutro + p.vFrete + p.vSeg;
        it.BaseICMS = det.Imposto.ICMS.vBC;
        it.ValorICMS = det.Imposto.ICMS.vICMS;
        it.AliquotaICMS = det.Imposto.ICMS.pICMS;
        it.ValorIPI = det.Imposto.IPI.vIPI;
        it.AliquotaIPI = det.Imposto.IPI.pIPI;
        c.Itens.push_back(it);
    }
}

void MontarCobrancaDANFE(const TNFe& n, TConteudoDANFE& c) {
    const TFat& f = n.Cobr.Fat;
    // The invoice line depends on the invoice number alone; instalments and payments are listed
    // with or without it.
    if (!f.nFat.isEmpty())
        c.Fatura = "Fatura: " + f.nFat + "  Valor original: " + FormatarValorDANFE(f.vOrig) +
                   "  Desconto: " + FormatarValorDANFE(f.vDesc) +
                   "  Valor líquido: " + FormatarValorDANFE(f.vLiq);
    for (int i = 0; i < n.Cobr.Dup.Count(); ++i)
        c.Duplicatas.push_back({n.Cobr.Dup[i].nDup, DataDANFE(n.Cobr.Dup[i].dVenc), n.Cobr.Dup[i].vDup});
    for (int i = 0; i < n.pag.Count(); ++i)
        c.Pagamentos.push_back({TPagToDesc(n.pag[i].tPag, n.pag[i].xPag), n.pag[i].vPag});
    c.Troco = n.pag.vTroco;
}

void MontarTotaisDANFE(const TNFe& n, TConteudoDANFE& c) {
    const TICMSTot& t = n.Total.ICMSTot;
    c.vBC = t.vBC;
    c.vICMS = t.vICMS;
    c.vBCST = t.vBCST;
    c.vST = t.vST;
    c.vII = t.vII;
    c.vPIS = t.vPIS;
    c.vCOFINS = t.vCOFINS;
    c.vProd = t.vProd;
    c.vFrete = t.vFrete;
    c.vSeg = t.vSeg;
    c.vDesc = t.vDesc;
    c.vOutro = t.vOutro;
    c.vIPI = t.vIPI;
    c.vNF = t.vNF;
    // MontarAdicionaisDANFE reads this figure from the content, not from the note, so it has to be
    // stored first.
    c.vTotTrib = t.vTotTrib;
    c.vFCP = t.vFCP;
    c.vFCPST = t.vFCPST;
    c.vServ = n.Total.ISSQNtot.vServ;
    c.vBCISS = n.Total.ISSQNtot.vBC;
    c.vISS = n.Total.ISSQNtot.vISS;
}

void MontarAdicionaisDANFE(const TNFe& n, TConteudoDANFE& c) {
    QStringList partes;
    if (!n.InfAdic.infCpl.isEmpty()) partes << n.InfAdic.infCpl;
    // Each taxpayer field follows the free text as "name: text"; the pieces are later joined with
    // "; ".
    for (int i = 0; i < n.InfAdic.obsCont.Count(); ++i)
        partes << n.InfAdic.obsCont[i].xCampo + ": " + n.InfAdic.obsCont[i].xTexto;
    if (c.vTribFed + c.vTribEst + c.vTribMun > 0) {
        // The line adds up to the document's vTotTrib: what the stored federal amount leaves out
        // (the federal tax of imported goods is kept apart in the rows) is federal as well.
        double federal = c.vTribFed;
        // With federal 10, state 18, municipal 0 and a document total of 30, the difference is 2
        // and federal becomes 30 - 18 = 12. Differences under half a cent are taken as rounding of
        // doubles. When state and municipal together exceed the total, the stored federal amount
        // stays, which avoids a negative share.
        const double outros = c.vTribEst + c.vTribMun;
        if (c.vTotTrib > 0 && c.vTotTrib >= outros && std::abs(c.vTotTrib - federal - outros) >= 0.005)
            federal = c.vTotTrib - outros;
        c.TextoTributos = "Tributos Totais Incidentes (Lei Federal 12.741/2012): Federal R$ " +
                          FormatarValorDANFE(federal) + " Estadual R$ " + FormatarValorDANFE(c.vTribEst) +
                          " Municipal R$ " + FormatarValorDANFE(c.vTribMun);
    } else if (c.vTotTrib > 0)
        c.TextoTributos =
            "Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ " + FormatarValorDANFE(c.vTotTrib);
    c.InformacoesComplementares = partes.join(u"; ");
    c.InformacoesFisco = n.InfAdic.infAdFisco;
}

} // namespace

TConteudoDANFE MontarConteudoDANFE(const TNFe& n, const TOpcoesDANFE& o) {
    TConteudoDANFE c;
    c.Modelo = n.Ide.modelo;
    // The XML identifier has letters before the key, so only its digits are kept. If they are not
    // 44, the key is taken from the protocol instead.
    c.Chave = br::SomenteDigitos(n.infNFe.ID);
    if (c.Chave.size() != 44) c.Chave = br::SomenteDigitos(n.procNFe.chNFe);
    c.ChaveFormatada = FormatarChaveDANFE(c.Chave);
    c.Numero = NumeroFormatadoDANFE(n.Ide.nNF);
    c.Serie = QString::number(n.Ide.serie).rightJustified(3, '0');
    c.DataEmissao = DataDANFE(n.Ide.dEmi);
    c.HoraEmissao = HoraDANFE(n.Ide.dEmi);
    c.DataSaida = DataDANFE(n.Ide.dSaiEnt);
    // The separate exit time wins; without it the time part of the exit date is used.
    c.HoraSaida = n.Ide.hSaiEnt.isValid() ? HoraDANFE(n.Ide.hSaiEnt) : HoraDANFE(n.Ide.dSaiEnt);
    c.NaturezaOperacao = n.Ide.natOp;
    c.TipoNF = n.Ide.tpNF == tnEntrada ? 0 : 1;
    c.Homologacao = n.Ide.tpAmb == taHomologacao;
    c.Contingencia = n.Ide.tpEmis != teNormal;
    // Security form is a subset of contingency, so these notes get the contingency text as well as
    // the second bar code's data.
    c.ContingenciaFS = n.Ide.tpEmis == teContingencia || n.Ide.tpEmis == teFSDA;
    if (c.ContingenciaFS) c.DadosContingencia = DadosContingenciaDANFE(n);
    if (c.Contingencia) {
        c.TextoContingencia = QStringLiteral("EMITIDA EM CONTINGÊNCIA");
        if (n.Ide.dhCont.isValid())
            c.TextoContingencia +=
                " - Entrada em contingência: " + n.Ide.dhCont.toString("dd/MM/yyyy HH:mm:ss");
        if (!n.Ide.xJust.isEmpty()) c.TextoContingencia += " - Motivo: " + n.Ide.xJust;
    }
    const TProcNFe& p = n.procNFe;
    // The presence of a protocol number is what marks the note as authorised; the receipt prints
    // its protocol lines on this flag.
    c.Autorizada = !p.nProt.isEmpty();
    c.NumeroProtocolo = p.nProt;
    if (p.dhRecbto.isValid()) c.DataAutorizacao = p.dhRecbto.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (c.Autorizada) c.Protocolo = p.nProt + (c.DataAutorizacao.isEmpty() ? "" : " - " + c.DataAutorizacao);
    c.Cancelada = o.Cancelada;
    c.Resumido = o.Resumido;
    c.Logo = o.Logo;
    c.Sistema = o.Sistema;
    c.Site = o.Site;
    c.Margens = o.Margens;
    c.Casas = o.Casas;
    // The three burden shares come from the caller and must be in the content before the
    // additional information is built below.
    c.vTribFed = o.vTribFed;
    c.vTribEst = o.vTribEst;
    c.vTribMun = o.vTribMun;
    c.QRCode = n.infNFeSupl.qrCode;
    c.UrlChave = n.infNFeSupl.urlChave;

    MontarEmitenteDANFE(n, c);
    MontarDestinatarioDANFE(n, c);
    MontarItensDANFE(n, c);
    MontarCobrancaDANFE(n, c);
    MontarTotaisDANFE(n, c);
    MontarTransporteDANFE(n, c);
    MontarAdicionaisDANFE(n, c); // after the totals: the burden line falls back on vTotTrib
    return c;
}

} // namespace qelt::printouts::danfe

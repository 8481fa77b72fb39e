/*
 * Fills a CF-e model from its XML text, group by group, through the shared reader Leitor. LerXml
 * runs the Ler methods in sequence: each selects its group by level and name, and small helpers
 * then read single tags from the group last selected. LerInfCFe has to come first, because the
 * items, payments and additional data compare the layout version it stores. Apart from the
 * signature, a group missing from the text leaves its part of the model alone. LerItens lends the
 * reader one item at a time and then gives the whole text back.
 */
#include "fiscal/sat/cfe/CFeR.h"

#include "platform/Exception.h"

namespace qelt::fiscal::cfe {

// Reads from the group the reader currently holds, so a call moved past another rExtrai looks in a
// different part of the document.
QString LerTextoCFe(const TLeitor& leitor, const QString& tag) {
    return leitor.rCampo(tcStr, tag).toString();
}

// A value that does not convert comes back as 0. Where that must not replace what the model holds,
// the text is read and tested first, as LerIde does for mod.
int LerInteiroCFe(const TLeitor& leitor, const QString& tag) {
    return leitor.rCampo(tcInt, tag).toInt();
}

// Quantities, prices, rates and totals are all read as tcDe4; a value that cannot be converted
// yields 0, as with integers.
double LerDecimalCFe(const TLeitor& leitor, const QString& tag) {
    return leitor.rCampo(tcDe4, tag).toDouble();
}

// Reduces the Id attribute to the bare key: "CFe123" becomes "CFE123" and then "123". The
// upper-casing lets the prefix match in any case, and an Id without the prefix passes through
// unharmed apart from its case.
QString ChaveDoIdCFe(const QString& id) {
    return id.toUpper().remove(QStringLiteral("CFE"));
}

// The document keeps date and time in separate tags. The date is put into an empty QDateTime first
// and the time is then set on that result.
QDateTime LerDataHoraCFe(const TLeitor& leitor, const QString& tagData, const QString& tagHora) {
    const QDate data = leitor.rCampo(tcDatCFe, tagData).toDate();
    const QTime hora = leitor.rCampo(tcHorCFe, tagHora).toTime();
    return ComHora(ComData(QDateTime(), data), hora);
}

namespace {

// An attribute read as a decimal number; an empty or unreadable one keeps the value.
Currency VersaoLidaCFe(const QString& texto, Currency atual) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return atual;
    QString s = t;
    s.replace(u',', u'.');
    const qsizetype ultimo = s.lastIndexOf(u'.');
    if (ultimo >= 0) s = s.left(ultimo).remove(u'.') + s.mid(ultimo);
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? Currency(v) : atual;
}

// Unlike a version, an item number has no fallback: empty or non-numeric text throws, and the
// message quotes the text as it came, before trimming.
int NumeroItemCFe(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) throw qelt::Exception(QStringLiteral("\"%1\" não é um número inteiro válido").arg(texto));
    return n;
}

} // namespace

// Answers true whenever it returns; a bad item number leaves as an exception, by which time the
// groups ahead of the items have been stored.
bool TCFeR::LerXml() {
    const QString& texto = Leitor.Arquivo;
    // A text with this tag replaces the model, which is cleared first. One without it is laid over
    // what the model already holds, so data set beforehand can survive.
    if (texto.contains(QLatin1String("<nserieSAT>"))) CFe.Clear();
    LerInfCFe();
    LerIde();
    LerEmit();
    LerDest();
    LerEntrega();
    LerItens();
    LerTotal();
    LerPgto();
    // Has to run before the loop below: it may clear CFe.obsFisco and fill it with copies, and
    // observations found at the outer level then take their place.
    LerInfAdic();
    // obsFisco at infCFe's level is read in every version: which level a document uses follows
    // its data version, which need not match the layout's. Those inside infAdic were read there.
    TLeitor fora;
    // The cut is made on a second reader's text, since LerSignature still needs the full document
    // in Leitor.
    fora.Arquivo = Leitor.Arquivo;
    if (const qsizetype i = fora.Arquivo.indexOf(QLatin1String("<infAdic")); i >= 0) {
        const qsizetype f = fora.Arquivo.indexOf(QLatin1String("</infAdic>"), i);
        // The 10 is the length of "</infAdic>", so the closing tag goes as well. Without a closing
        // tag nothing is removed.
        if (f >= 0) fora.Arquivo.remove(i, f + 10 - i);
    }
    // Occurrences count from 1 and the first empty extraction ends the loop, as for the item
    // observations and the payments.
    for (int n = 1; !fora.rExtrai(1, QStringLiteral("obsFisco"), QString(), n).isEmpty(); ++n) {
        if (n == 1) CFe.obsFisco.Clear(); // a list that is read replaces the one held
        TobsFiscoCollectionItem* obs = CFe.obsFisco.New();
        obs->xCampo = fora.rAtributo(QStringLiteral("xCampo")).toString();
        obs->xTexto = LerTextoCFe(fora, QStringLiteral("xTexto"));
    }
    LerSignature();
    return true;
}

void TCFeR::LerInfCFe() {
    if (Leitor.rExtrai(1, QStringLiteral("infCFe")).isEmpty()) return;
    TInfCFe& inf = CFe.infCFe;
    // Only the opening tag holds the attributes: the rest may hold look-alike texts.
    const QString grupo = Leitor.Grupo;
    Leitor.Grupo = grupo.left(grupo.indexOf(u'>') + 1);
    inf.ID = ChaveDoIdCFe(Leitor.rAtributo(QStringLiteral("Id")).toString());
    // The present value is handed in as the fallback, so a document without the attribute leaves
    // the model's version in force for the later comparisons.
    inf.versao = VersaoLidaCFe(Leitor.rAtributo(QStringLiteral("versao")).toString(), inf.versao);
    inf.versaoDadosEnt =
        VersaoLidaCFe(Leitor.rAtributo(QStringLiteral("versaoDadosEnt")).toString(), inf.versaoDadosEnt);
    const QString sb = Leitor.rAtributo(QStringLiteral("versaoSB")).toString().trimmed();
    bool ok = false;
    const int versaoSB = sb.toInt(&ok);
    if (ok) inf.versaoSB = versaoSB;
    // Undoes the cut to the opening tag, so the reader is left holding the full group.
    Leitor.Grupo = grupo;
}

// mod and tpAmb keep the model's value when their tags are blank. The other fields are assigned
// outright, so a present ide group replaces what was held.
void TCFeR::LerIde() {
    if (Leitor.rExtrai(1, QStringLiteral("ide")).isEmpty()) return;
    Tide& ide = CFe.ide;
    ide.cUF = LerInteiroCFe(Leitor, QStringLiteral("cUF"));
    ide.cNF = LerInteiroCFe(Leitor, QStringLiteral("cNF"));
    const QString mod = LerTextoCFe(Leitor, QStringLiteral("mod")).trimmed();
    if (!mod.isEmpty()) {
        bool ok = false;
        // Text that is no number leaves the model as it was instead of turning it into 0.
        const int modelo = mod.toInt(&ok);
        if (ok) ide.modelo = modelo;
    }
    ide.nserieSAT = LerInteiroCFe(Leitor, QStringLiteral("nserieSAT"));
    ide.nCFe = LerInteiroCFe(Leitor, QStringLiteral("nCFe"));
    ide.dhEmi = LerDataHoraCFe(Leitor, QStringLiteral("dEmi"), QStringLiteral("hEmi"));
    ide.cDV = LerInteiroCFe(Leitor, QStringLiteral("cDV"));
    // Sale data carries no environment: the model keeps the one it was configured with.
    const QString tpAmb = LerTextoCFe(Leitor, QStringLiteral("tpAmb")).trimmed();
    if (!tpAmb.isEmpty()) {
        bool ok = false;
        ide.tpAmb = StrToTpAmb(ok, tpAmb);
    }
    ide.CNPJ = LerTextoCFe(Leitor, QStringLiteral("CNPJ"));
    ide.signAC = LerTextoCFe(Leitor, QStringLiteral("signAC"));
    ide.assinaturaQRCODE = LerTextoCFe(Leitor, QStringLiteral("assinaturaQRCODE"));
    ide.numeroCaixa = LerInteiroCFe(Leitor, QStringLiteral("numeroCaixa"));
}

// The issuer's own fields are merged: a blank tag keeps what the model holds. The address is not:
// once enderEmit exists, its fields are assigned, blank or not. It is read last because its
// extraction moves the reader off the tags that sit directly in emit.
void TCFeR::LerEmit() {
    if (Leitor.rExtrai(1, QStringLiteral("emit")).isEmpty()) return;
    TEmit& emitente = CFe.Emit;
    auto substituir = [](QString& campo, const QString& lido) {
        // Trimming serves the test alone; the text is stored with its blanks as read.
        if (!lido.trimmed().isEmpty()) campo = lido;
    };
    substituir(emitente.CNPJ, Leitor.rCampoCNPJCPF());
    substituir(emitente.xNome, LerTextoCFe(Leitor, QStringLiteral("xNome")));
    substituir(emitente.xFant, LerTextoCFe(Leitor, QStringLiteral("xFant")));
    substituir(emitente.IE, LerTextoCFe(Leitor, QStringLiteral("IE")));
    substituir(emitente.IM, LerTextoCFe(Leitor, QStringLiteral("IM")));
    bool ok = false;
    const QString regTrib = LerTextoCFe(Leitor, QStringLiteral("cRegTrib")).trimmed();
    // Skipping blank codes keeps the model's regime; converting an empty text would store whatever
    // the conversion gives for it.
    if (!regTrib.isEmpty()) emitente.cRegTrib = StrToRegTrib(ok, regTrib);
    const QString regISSQN = LerTextoCFe(Leitor, QStringLiteral("cRegTribISSQN")).trimmed();
    if (!regISSQN.isEmpty()) emitente.cRegTribISSQN = StrToRegTribISSQN(ok, regISSQN);
    const QString rateio = LerTextoCFe(Leitor, QStringLiteral("indRatISSQN")).trimmed();
    if (!rateio.isEmpty()) emitente.indRatISSQN = StrToIndRatISSQN(ok, rateio);

    if (Leitor.rExtrai(2, QStringLiteral("enderEmit")).isEmpty()) return;
    TenderEmit& e = emitente.EnderEmit;
    e.xLgr = LerTextoCFe(Leitor, QStringLiteral("xLgr"));
    e.nro = LerTextoCFe(Leitor, QStringLiteral("nro"));
    e.xCpl = LerTextoCFe(Leitor, QStringLiteral("xCpl"));
    e.xBairro = LerTextoCFe(Leitor, QStringLiteral("xBairro"));
    e.xMun = LerTextoCFe(Leitor, QStringLiteral("xMun"));
    e.CEP = LerInteiroCFe(Leitor, QStringLiteral("CEP"));
}

// Once the group exists both fields are assigned, without the test for blank text that LerEmit
// makes.
void TCFeR::LerDest() {
    if (Leitor.rExtrai(1, QStringLiteral("dest")).isEmpty()) return;
    CFe.Dest.CNPJCPF = Leitor.rCampoCNPJCPF();
    CFe.Dest.xNome = LerTextoCFe(Leitor, QStringLiteral("xNome"));
}

// As with the recipient, a present group replaces the whole address and an absent one leaves it.
void TCFeR::LerEntrega() {
    if (Leitor.rExtrai(1, QStringLiteral("entrega")).isEmpty()) return;
    TEntrega& e = CFe.Entrega;
    e.xLgr = LerTextoCFe(Leitor, QStringLiteral("xLgr"));
    e.nro = LerTextoCFe(Leitor, QStringLiteral("nro"));
    e.xCpl = LerTextoCFe(Leitor, QStringLiteral("xCpl"));
    e.xBairro = LerTextoCFe(Leitor, QStringLiteral("xBairro"));
    e.xMun = LerTextoCFe(Leitor, QStringLiteral("xMun"));
    e.UF = LerTextoCFe(Leitor, QStringLiteral("UF"));
}

// Cuts the items out of the document as text and loads each into the reader by itself, so the
// searches in LerItem cannot stray into a neighbouring item. The list is untouched when no item is
// found.
void TCFeR::LerItens() {
    const QString documento = Leitor.Arquivo;
    // One quote style is assumed for the whole document, judged by how a versao attribute is
    // quoted.
    const QChar aspas = documento.contains(QLatin1String("versao='")) ? u'\'' : u'"';
    const QString marcaItem = QStringLiteral("<det nItem=");
    const QString fimItem = QStringLiteral("</det>");

    const qsizetype inicio = documento.indexOf(marcaItem);
    const qsizetype total = documento.indexOf(QLatin1String("<total"));
    // The area runs from the first item up to the totals. Without a "<total" after the first item
    // it is empty and no item is read.
    QString area = inicio >= 0 && total > inicio ? documento.mid(inicio, total - inicio) : QString();
    auto proximoItem = [&]() -> QString {
        const qsizetype p = area.indexOf(marcaItem);
        if (p < 0) return QString();
        const qsizetype f = area.indexOf(fimItem, p);
        // An item without a closing tag runs to the end of the area.
        return f < 0 ? area.mid(p) : area.mid(p, f + fimItem.size() - p);
    };

    // The items are read one at a time, each as the whole text of the reader.
    struct TRestauraArquivo {
        TLeitor& leitor;
        QString texto;
        // Runs on every way out, including the exception from NumeroItemCFe. LerTotal and the
        // steps after it search the whole document and would otherwise see just the last item.
        ~TRestauraArquivo() { leitor.Arquivo = texto; }
    } restaura{Leitor, documento};

    QString item = proximoItem();
    if (item.contains(marcaItem)) CFe.Det.Clear(); // a list that is read replaces the one held
    while (item.contains(marcaItem)) {
        Leitor.Arquivo = item;
        // For <det nItem="12"> the marker is 11 characters long, so the quotes are found at 11 and
        // 14 and the text between them is "12". Without a pair of quotes the rest of the item is
        // tried as the number, which NumeroItemCFe refuses if anything but an integer is there.
        const qsizetype abre = item.indexOf(aspas, marcaItem.size());
        const qsizetype fecha = abre < 0 ? -1 : item.indexOf(aspas, abre + 1);
        const QString numero =
            abre < 0 || fecha < 0 ? item.mid(marcaItem.size()) : item.mid(abre + 1, fecha - abre - 1);
        const int nItem = NumeroItemCFe(numero);

        // The item in hand must leave the area before the next search, as proximoItem returns the
        // first one it finds.
        area.remove(area.indexOf(item), item.size());
        const QString proximo = proximoItem();

        // The opening name includes the attribute, as in det nItem="12", while the closing name is
        // plain det. The number goes in as written in the document, not as nItem, so that "007"
        // still matches.
        Leitor.rExtrai(1, QStringLiteral("det nItem=%1%2%1").arg(aspas).arg(numero), QStringLiteral("det"));
        TDetCollectionItem* det = CFe.Det.New();
        det->nItem = nItem;
        // Read here, while the reader holds the whole item; LerItem moves it on to prod and the
        // tax groups.
        det->infAdProd = LerTextoCFe(Leitor, QStringLiteral("infAdProd"));
        LerItem(*det);
        item = proximo;
    }
}

// Tags such as CST and vBC recur in several tax groups, so each block selects its own group before
// reading. An absent group leaves the fields as they are in the newly added item.
void TCFeR::LerItem(TDetCollectionItem& det) {
    bool ok = false;
    if (!Leitor.rExtrai(2, QStringLiteral("prod")).isEmpty()) {
        TProd& p = det.Prod;
        p.cProd = LerTextoCFe(Leitor, QStringLiteral("cProd"));
        p.cEAN = LerTextoCFe(Leitor, QStringLiteral("cEAN"));
        p.xProd = LerTextoCFe(Leitor, QStringLiteral("xProd"));
        p.NCM = LerTextoCFe(Leitor, QStringLiteral("NCM"));
        // Depends on the version stored by LerInfCFe: at 0.08 the tag is read, at 0.07 CEST is
        // left alone.
        if (CFe.infCFe.versao >= 0.08) p.CEST = LerTextoCFe(Leitor, QStringLiteral("CEST"));
        p.CFOP = LerTextoCFe(Leitor, QStringLiteral("CFOP"));
        p.uCom = LerTextoCFe(Leitor, QStringLiteral("uCom"));
        p.qCom = LerDecimalCFe(Leitor, QStringLiteral("qCom"));
        p.vUnCom = LerDecimalCFe(Leitor, QStringLiteral("vUnCom"));
        p.vProd = LerDecimalCFe(Leitor, QStringLiteral("vProd"));
        p.indRegra = StrToIndRegra(ok, LerTextoCFe(Leitor, QStringLiteral("indRegra")));
        p.vDesc = LerDecimalCFe(Leitor, QStringLiteral("vDesc"));
        p.vOutro = LerDecimalCFe(Leitor, QStringLiteral("vOutro"));
        p.vItem = LerDecimalCFe(Leitor, QStringLiteral("vItem"));
        p.vRatDesc = LerDecimalCFe(Leitor, QStringLiteral("vRatDesc"));
        p.vRatAcr = LerDecimalCFe(Leitor, QStringLiteral("vRatAcr"));
        // Derived from the calculation rule, not from a tag of its own: an item ruled by
        // truncation counts as fuel.
        p.EhCombustivel = p.indRegra == irTruncamento;
        for (int n = 1; !Leitor.rExtrai(3, QStringLiteral("obsFiscoDet"), QString(), n).isEmpty(); ++n) {
            TobsFiscoDetCollectionItem* obs = p.obsFiscoDet.New();
            obs->xCampoDet = Leitor.rAtributo(QStringLiteral("xCampoDet")).toString();
            obs->xTextoDet = LerTextoCFe(Leitor, QStringLiteral("xTextoDet"));
        }
        // The loop above moved the reader to the observations and ended on an empty extraction, so
        // prod is selected again before cANP is read.
        Leitor.rExtrai(2, QStringLiteral("prod"));
        p.cANP = LerInteiroCFe(Leitor, QStringLiteral("cANP"));
    }

    if (Leitor.rExtrai(2, QStringLiteral("imposto")).isEmpty()) return;
    TImposto& imp = det.Imposto;
    // Sits directly in imposto, so it is read before the first tax group is selected.
    imp.vItem12741 = LerDecimalCFe(Leitor, QStringLiteral("vItem12741"));
    if (!Leitor.rExtrai(3, QStringLiteral("ICMS")).isEmpty()) {
        imp.ICMS.orig = StrToOrig(ok, LerTextoCFe(Leitor, QStringLiteral("Orig")));
        imp.ICMS.CST = StrToCSTICMS(ok, LerTextoCFe(Leitor, QStringLiteral("CST")));
        // The trip through an integer drops leading zeros, so "0102" is looked up as "102"; text
        // that gives no number is looked up as "0". indIncFisc below is treated the same way.
        imp.ICMS.CSOSN = StrToCSOSNIcms(ok, QString::number(LerInteiroCFe(Leitor, QStringLiteral("CSOSN"))));
        imp.ICMS.pICMS = LerDecimalCFe(Leitor, QStringLiteral("pICMS"));
        imp.ICMS.vICMS = LerDecimalCFe(Leitor, QStringLiteral("vICMS"));
    }
    if (!Leitor.rExtrai(3, QStringLiteral("PIS")).isEmpty()) {
        imp.PIS.CST = StrToCSTPIS(ok, LerTextoCFe(Leitor, QStringLiteral("CST")));
        imp.PIS.vBC = LerDecimalCFe(Leitor, QStringLiteral("vBC"));
        imp.PIS.pPIS = LerDecimalCFe(Leitor, QStringLiteral("pPIS"));
        imp.PIS.vPIS = LerDecimalCFe(Leitor, QStringLiteral("vPIS"));
        imp.PIS.qBCProd = LerDecimalCFe(Leitor, QStringLiteral("qBCProd"));
        imp.PIS.vAliqProd = LerDecimalCFe(Leitor, QStringLiteral("vAliqProd"));
    }
    if (!Leitor.rExtrai(3, QStringLiteral("PISST")).isEmpty()) {
        // The tags are vBC and pPIS, though the model's fields are spelled vBc and pPis.
        imp.PISST.vBc = LerDecimalCFe(Leitor, QStringLiteral("vBC"));
        imp.PISST.pPis = LerDecimalCFe(Leitor, QStringLiteral("pPIS"));
        imp.PISST.qBCProd = LerDecimalCFe(Leitor, QStringLiteral("qBCProd"));
        imp.PISST.vAliqProd = LerDecimalCFe(Leitor, QStringLiteral("vAliqProd"));
        imp.PISST.vPIS = LerDecimalCFe(Leitor, QStringLiteral("vPIS"));
    }
    if (!Leitor.rExtrai(3, QStringLiteral("COFINS")).isEmpty()) {
        imp.COFINS.CST = StrToCSTCOFINS(ok, LerTextoCFe(Leitor, QStringLiteral("CST")));
        imp.COFINS.vBC = LerDecimalCFe(Leitor, QStringLiteral("vBC"));
        imp.COFINS.pCOFINS = LerDecimalCFe(Leitor, QStringLiteral("pCOFINS"));
        imp.COFINS.qBCProd = LerDecimalCFe(Leitor, QStringLiteral("qBCProd"));
        imp.COFINS.vAliqProd = LerDecimalCFe(Leitor, QStringLiteral("vAliqProd"));
        imp.COFINS.vCOFINS = LerDecimalCFe(Leitor, QStringLiteral("vCOFINS"));
    }
    if (!Leitor.rExtrai(3, QStringLiteral("COFINSST")).isEmpty()) {
        imp.COFINSST.vBC = LerDecimalCFe(Leitor, QStringLiteral("vBC"));
        imp.COFINSST.pCOFINS = LerDecimalCFe(Leitor, QStringLiteral("pCOFINS"));
        imp.COFINSST.qBCProd = LerDecimalCFe(Leitor, QStringLiteral("qBCProd"));
        imp.COFINSST.vAliqProd = LerDecimalCFe(Leitor, QStringLiteral("vAliqProd"));
        imp.COFINSST.vCOFINS = LerDecimalCFe(Leitor, QStringLiteral("vCOFINS"));
    }
    if (!Leitor.rExtrai(3, QStringLiteral("ISSQN")).isEmpty()) {
        TISSQN& iss = imp.ISSQN;
        iss.vDeducISSQN = LerDecimalCFe(Leitor, QStringLiteral("vDeducISSQN"));
        iss.vBC = LerDecimalCFe(Leitor, QStringLiteral("vBC"));
        iss.vAliq = LerDecimalCFe(Leitor, QStringLiteral("vAliq"));
        iss.vISSQN = LerDecimalCFe(Leitor, QStringLiteral("vISSQN"));
        iss.cMunFG = LerInteiroCFe(Leitor, QStringLiteral("cMunFG"));
        iss.cListServ = LerTextoCFe(Leitor, QStringLiteral("cListServ"));
        iss.cServTribMun = LerTextoCFe(Leitor, QStringLiteral("cServTribMun"));
        iss.cNatOp = LerInteiroCFe(Leitor, QStringLiteral("cNatOp"));
        iss.indIncFisc =
            StrToIndIncentivo(ok, QString::number(LerInteiroCFe(Leitor, QStringLiteral("indIncFisc"))));
    }
}

// The two values directly in total are read before its subgroups are selected. vPIS, vCOFINS,
// vPISST and vCOFINSST occur in both ICMSTot and ISSQNtot, so each set needs its own group in the
// reader.
void TCFeR::LerTotal() {
    if (Leitor.rExtrai(1, QStringLiteral("total")).isEmpty()) return;
    TTotal& t = CFe.Total;
    t.vCFe = LerDecimalCFe(Leitor, QStringLiteral("vCFe"));
    t.vCFeLei12741 = LerDecimalCFe(Leitor, QStringLiteral("vCFeLei12741"));
    if (!Leitor.rExtrai(2, QStringLiteral("ICMSTot")).isEmpty()) {
        TICMSTot& i = t.ICMSTot;
        i.vICMS = LerDecimalCFe(Leitor, QStringLiteral("vICMS"));
        i.vProd = LerDecimalCFe(Leitor, QStringLiteral("vProd"));
        i.vDesc = LerDecimalCFe(Leitor, QStringLiteral("vDesc"));
        i.vPIS = LerDecimalCFe(Leitor, QStringLiteral("vPIS"));
        i.vCOFINS = LerDecimalCFe(Leitor, QStringLiteral("vCOFINS"));
        i.vPISST = LerDecimalCFe(Leitor, QStringLiteral("vPISST"));
        i.vCOFINSST = LerDecimalCFe(Leitor, QStringLiteral("vCOFINSST"));
        i.vOutro = LerDecimalCFe(Leitor, QStringLiteral("vOutro"));
    }
    if (!Leitor.rExtrai(2, QStringLiteral("ISSQNtot")).isEmpty()) {
        TISSQNtot& i = t.ISSQNtot;
        i.vBC = LerDecimalCFe(Leitor, QStringLiteral("vBC"));
        i.vISS = LerDecimalCFe(Leitor, QStringLiteral("vISS"));
        i.vPIS = LerDecimalCFe(Leitor, QStringLiteral("vPIS"));
        i.vCOFINS = LerDecimalCFe(Leitor, QStringLiteral("vCOFINS"));
        i.vPISST = LerDecimalCFe(Leitor, QStringLiteral("vPISST"));
        i.vCOFINSST = LerDecimalCFe(Leitor, QStringLiteral("vCOFINSST"));
    }
    if (!Leitor.rExtrai(2, QStringLiteral("DescAcrEntr")).isEmpty()) {
        t.DescAcrEntr.vDescSubtot = LerDecimalCFe(Leitor, QStringLiteral("vDescSubtot"));
        t.DescAcrEntr.vAcresSubtot = LerDecimalCFe(Leitor, QStringLiteral("vAcresSubtot"));
    }
}

void TCFeR::LerPgto() {
    if (Leitor.rExtrai(1, QStringLiteral("pgto")).isEmpty()) return;
    // A present pgto group replaces the payments even if it has no MP, unlike the items, whose
    // list is cleared once one has been found.
    CFe.Pagto.Clear();
    // Read before the loop, which moves the reader from pgto to the single payments.
    CFe.Pagto.vTroco = LerDecimalCFe(Leitor, QStringLiteral("vTroco"));
    bool ok = false;
    for (int n = 1; !Leitor.rExtrai(2, QStringLiteral("MP"), QString(), n).isEmpty(); ++n) {
        TMPCollectionItem* mp = CFe.Pagto.New();
        mp->cMP = StrToCodigoMP(ok, LerTextoCFe(Leitor, QStringLiteral("cMP")));
        mp->vMP = LerDecimalCFe(Leitor, QStringLiteral("vMP"));
        mp->cAdmC = LerInteiroCFe(Leitor, QStringLiteral("cAdmC"));
        // Read from layout 0.09 on; for an earlier one the new payment keeps its initial cAut.
        if (CFe.infCFe.versao >= 0.09) mp->cAut = LerTextoCFe(Leitor, QStringLiteral("cAut"));
    }
}

void TCFeR::LerInfAdic() {
    if (Leitor.rExtrai(1, QStringLiteral("infAdic")).isEmpty()) return;
    CFe.InfAdic.infCpl = LerTextoCFe(Leitor, QStringLiteral("infCpl"));
    // With layout 0.08 the method ends here and leaves both lists to LerXml; with 0.07 it reads
    // the observations inside this group.
    if (CFe.infCFe.versao > 0.07) return;
    for (int n = 1; !Leitor.rExtrai(2, QStringLiteral("obsFisco"), QString(), n).isEmpty(); ++n) {
        if (n == 1) {
            CFe.InfAdic.obsFisco.Clear();
            CFe.obsFisco.Clear();
        }
        const QString xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
        const QString xTexto = LerTextoCFe(Leitor, QStringLiteral("xTexto"));
        TobsFiscoCollectionItem* obs = CFe.InfAdic.obsFisco.New();
        obs->xCampo = xCampo;
        obs->xTexto = xTexto;
        // Each observation goes into both lists because this method goes by versao while the INI
        // writer picks its list by versaoDadosEnt. With versao 0.07 and versaoDadosEnt 0.08 the
        // writer takes the root list and still finds the observation.
        TobsFiscoCollectionItem* copia = CFe.obsFisco.New();
        copia->xCampo = xCampo;
        copia->xTexto = xTexto;
    }
}

void TCFeR::LerSignature() {
    // No group is selected here: the whole document serves as the group, so these tags are found
    // wherever they stand. That relies on LerItens having put the full text back. The four fields
    // are assigned without a test for a missing signature.
    Leitor.Grupo = Leitor.Arquivo;
    CFe.signature.URI = Leitor.rAtributo(QStringLiteral("Reference URI=")).toString();
    CFe.signature.DigestValue = LerTextoCFe(Leitor, QStringLiteral("DigestValue"));
    CFe.signature.SignatureValue = LerTextoCFe(Leitor, QStringLiteral("SignatureValue"));
    CFe.signature.X509Certificate = LerTextoCFe(Leitor, QStringLiteral("X509Certificate"));
}

} // namespace qelt::fiscal::cfe

// The item stage of the NF-e reader: each det with its product, taxes and observations.
#include "fiscal/nfe/xml/NFeR.h"

#include "fiscal/nfe/campos/CamposNFe.h"

namespace qelt::fiscal::nfe {

namespace {

// Start of the next "<det" element (any blanks before its attributes) at or after de;
// -1 when none. "<detPag" and "<detExport" are other elements.
qsizetype InicioItem(const QString& texto, qsizetype de, qsizetype ate) {
    static const QString abre = QStringLiteral("<det");
    for (qsizetype p = texto.indexOf(abre, de); p >= 0 && p < ate; p = texto.indexOf(abre, p + 1)) {
        const qsizetype q = p + abre.size();
        if (q < texto.size() && texto.at(q).isSpace()) return p;
    }
    return -1;
}

// The nItem attribute of an item's start tag, whatever its quote and blanks.
QString AtributoNItem(const QString& item) {
    const qsizetype fimTag = item.indexOf(u'>');
    const QString tag = item.left(fimTag < 0 ? item.size() : fimTag);
    qsizetype p = tag.indexOf(QLatin1String("nItem"));
    if (p < 0) return QString();
    p = tag.indexOf(u'=', p);
    if (p < 0) return QString();
    qsizetype i = p + 1;
    while (i < tag.size() && tag.at(i).isSpace())
        ++i;
    if (i >= tag.size()) return QString();
    const QChar aspas = tag.at(i);
    if (aspas != u'"' && aspas != u'\'') return tag.mid(i).trimmed();
    const qsizetype f = tag.indexOf(aspas, i + 1);
    return tag.mid(i + 1, (f < 0 ? tag.size() : f) - i - 1);
}

} // namespace

void TNFeR::LerItens() {
    const QString documento = Leitor.Arquivo;
    NFe.Det.Clear();
    // Only the items before the first total are taken: of a text holding several notes,
    // those of the first note.
    const qsizetype primeiro = InicioItem(documento, 0, documento.size());
    const qsizetype total = primeiro < 0 ? -1 : documento.indexOf(QLatin1String("<total"), primeiro);
    if (primeiro < 0 || total < 0) return;

    const QString fecha = QStringLiteral("</det>");
    for (qsizetype ini = primeiro; ini >= 0 && ini < total;) {
        const qsizetype fim = documento.indexOf(fecha, ini);
        if (fim < 0 || fim >= total) break;
        QString item = documento.mid(ini, fim + fecha.size() - ini);
        item.remove(QStringLiteral("\r\n"));
        const int numero = InteiroObrigatorioNFe(AtributoNItem(item));
        LimitarOcorrencias(QStringLiteral("det"), NFe.Det.Count() + 1);
        Leitor.Arquivo = item;
        TDetCollectionItem& det = *NFe.Det.New();
        det.Prod.nItem = numero;
        try {
            LerItem(det);
        } catch (...) {
            Leitor.Arquivo = documento;
            throw;
        }
        ini = InicioItem(documento, fim + fecha.size(), total);
    }
    Leitor.Arquivo = documento;
}

void TNFeR::LerItem(TDetCollectionItem& det) {
    Extrair(1, QStringLiteral("det"));
    LerCampos(Campos, CamposDet(), det);
    ExigirCampo(QStringLiteral("det"), QStringLiteral("prod"),
                QStringLiteral("Detalhamento de produtos e serviços"));
    if (Extrair(2, QStringLiteral("prod"))) LerProd(det.Prod);
    LerImposto(det);
    LerDevolEObs(det);
}

void TNFeR::LerProd(TProd& p) {
    // CEST goes with its product only (the schema takes it 0 to 1 times); indTot is read below
    ExigirCampos(QStringLiteral("prod"), CamposProd(), {u"CEST"});
    if (versao_ >= 2.00)
        ExigirCampo(QStringLiteral("prod"), QStringLiteral("indTot"),
                    CampoNFe(CamposProd(), u"indTot").Descricao());
    // the rows of the note's version: CEST and NCM have one per version
    LerCampos(Campos, CamposProd(), p, versao_);
    bool ok = false;
    p.IndTot = StrToIndTot(ok, QString::number(Dec(QStringLiteral("indTot"))));
    if (versao_ >= 4.00) {
        LerListaCampos(2, QStringLiteral("gCred"), p.CredPresumido, CamposGCred());
        Extrair(2, QStringLiteral("prod"));
    }
    LerListasProd(p);
}

void TNFeR::LerListasProd(TProd& p) {
    LerListaCampos(3, QStringLiteral("NVE"), p.NVE, CamposNVE());

    p.DI.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("DI"), n); ++n) {
        TDICollectionItem& di = *p.DI.New();
        LerCampos(Campos, CamposDI(), di);
        bool ok = false;
        di.tpViaTransp = StrToTpViaTransp(ok, QString::number(Int(QStringLiteral("tpViaTransp"))));
        di.tpIntermedio = StrToTpIntermedio(ok, QString::number(Int(QStringLiteral("tpIntermedio"))));
        di.CNPJ = CNPJCPF();
        LerListaCampos(4, QStringLiteral("adi"), di.adi, CamposAdi());
    }

    p.detExport.Clear();
    for (int n = 1; Extrair(3, QStringLiteral("detExport"), n); ++n) {
        TdetExportCollectionItem& e = *p.detExport.New();
        LerCampos(Campos, CamposDetExport(), e);
        if (Extrair(4, QStringLiteral("exportInd"))) LerCampos(Campos, CamposExportInd(), e);
    }

    LerListaCampos(3, QStringLiteral("rastro"), p.rastro, CamposRastro());

    // cilin and CMT had other names before 2.00: the version picks the row
    if (Extrair(3, QStringLiteral("veicProd"))) LerCampos(Campos, CamposVeicProd(), p.veicProd, versao_);

    LerListaCampos(3, QStringLiteral("med"), p.med, CamposMed());

    LerListaCampos(3, QStringLiteral("arma"), p.arma, CamposArma());

    if (Extrair(3, QStringLiteral("comb"))) LerComb(p.comb);
}

void TNFeR::LerComb(TComb& c) {
    LerCampos(Campos, CamposComb(), c);
    c.ICMSCons.UFcons = c.UFcons;
    LerListaCampos(4, QStringLiteral("origComb"), c.origComb, CamposOrigComb());
    if (Extrair(4, QStringLiteral("CIDE"))) LerCampos(Campos, CamposCIDE(), c.CIDE);
    if (Extrair(4, QStringLiteral("encerrante"))) LerCampos(Campos, CamposEncerrante(), c.encerrante);
    if (Extrair(4, QStringLiteral("ICMSComb"))) LerCampos(Campos, CamposICMSComb(), c.ICMS);
    if (Extrair(4, QStringLiteral("ICMSInter"))) LerCampos(Campos, CamposICMSInter(), c.ICMSInter);
    if (Extrair(4, QStringLiteral("ICMSCons"))) LerCampos(Campos, CamposICMSCons(), c.ICMSCons);
}

} // namespace qelt::fiscal::nfe

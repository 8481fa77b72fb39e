// The closing stage of the NF-e reader: totals, transport, billing, payment, closing
// groups, signature values, QR-code group, agricultural group and protocol.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/nfe/xml/NFeR.h"

#include "fiscal/nfe/campos/CamposNFe.h"

#include "fiscal/core/certificados/Signature.h"

namespace qelt::fiscal::nfe {

void TNFeR::LerTotal() {
    if (!Extrair(1, QStringLiteral("total"))) return;
    ExigirCampo(QStringLiteral("total"), QStringLiteral("ICMSTot"),
                QStringLiteral("Totais referentes ao ICMS"));
    if (Extrair(2, QStringLiteral("ICMSTot"))) {
        ExigirCampos(QStringLiteral("ICMSTot"), CamposICMSTot());
        LerCampos(Campos, CamposICMSTot(), NFe.Total.ICMSTot);
    }
    if (Extrair(2, QStringLiteral("ISSQNtot"))) {
        // The row's first version and the note's are tested apart: a row that starts at 3.10 is
        // skipped for a 2.00 note and read for a 3.00 one, while a row that starts earlier is read
        // for both.
        TISSQNtot& s = NFe.Total.ISSQNtot;
        // The fields the layout added in 3.10 are taken from 3.00 on.
        for (const auto& c : CamposISSQNtot())
            if ((c.uso & ucLeitura) && (c.versoes.desde < 3.10 || versao_ >= 3.00)) LerCampo(Campos, c, s);
        if (versao_ >= 3.00) {
            bool ok = false;
            // An empty cRegTrib becomes RTISSNenhum without going through the converter; below
            // 3.00 the member is left alone.
            const QString reg = Str(QStringLiteral("cRegTrib"));
            s.cRegTrib = reg.isEmpty() ? RTISSNenhum : StrToRegTribISSQN(ok, reg);
        }
    }
    if (Extrair(2, QStringLiteral("retTrib"))) LerCampos(Campos, CamposRetTrib(), NFe.Total.retTrib);
    LerTotaisReforma();
}

void TNFeR::LerTransp() {
    if (!Extrair(1, QStringLiteral("transp"))) return;
    TTransp& t = NFe.Transp;
    LerCampos(Campos, CamposTransp(), t);
    if (Extrair(2, QStringLiteral("transporta"))) {
        t.Transporta.CNPJCPF = CNPJCPF();
        LerCampos(Campos, CamposTransporta(), t.Transporta);
    }
    if (Extrair(2, QStringLiteral("retTransp"))) {
        LerCampos(Campos, CamposRetTransp(), t.retTransp);
        // Read by the strict reader: an absent or empty city code raises here, where Int would
        // give 0.
        t.retTransp.cMunFG = InteiroObrigatorioNFe(Str(QStringLiteral("cMunFG")));
    }
    if (Extrair(2, QStringLiteral("veicTransp"))) LerCampos(Campos, CamposVeicTransp(), t.veicTransp);
    LerListaCampos(2, QStringLiteral("reboque"), t.Reboque, CamposReboque());
    t.Vol.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("vol"), n); ++n) {
        TVolCollectionItem& v = *t.Vol.New();
        LerCampos(Campos, CamposVol(), v);
        LerListaCampos(3, QStringLiteral("lacres"), v.Lacres, CamposLacres());
    }
}

void TNFeR::LerCobr() {
    // cobr only opens the way: fat and dup are then looked up at level 1, not as children of it.
    // Without cobr the Dup list is not emptied.
    if (!Extrair(1, QStringLiteral("cobr"))) return;
    TCobr& c = NFe.Cobr;
    if (Extrair(1, QStringLiteral("fat"))) LerCampos(Campos, CamposFat(), c.Fat);
    c.Dup.Clear();
    // one reading per tag: the rows of both versions name the same member
    for (int n = 1; Extrair(1, QStringLiteral("dup"), n); ++n)
        LerCampos(Campos, CamposDup(), *c.Dup.New(), 4.00);
}

// What counts as an entry changes with the version: in a 3.10 note each pag is one payment; from
// 4.00 on the fields of pag itself go to the collection, and each detPag is one payment.
void TNFeR::LerPag() {
    if (versao_ < 3.00) return;
    TpagCollection& pag = NFe.pag;
    pag.Clear();
    QString entrada = QStringLiteral("pag");
    if (versao_ >= 4.00) {
        if (Extrair(1, QStringLiteral("pag"))) LerCampos(Campos, CamposPag(), pag);
        entrada = QStringLiteral("detPag");
    }
    for (int n = 1; Extrair(1, entrada, n); ++n) {
        TpagCollectionItem& p = *pag.New();
        // The rows are read in table order, which matters: those before tpIntegra come from the
        // payment, and reaching tpIntegra makes card the current group for the rest. Without card
        // the loop ends there. A card row placed ahead of tpIntegra would be looked up in the
        // payment instead.
        for (const auto& c : CamposDetPag()) {
            // the card's fields, from tpIntegra on, are read from their own group
            if (QLatin1StringView(c.tag) == u"tpIntegra" && !Extrair(2, QStringLiteral("card"))) break;
            LerCampo(Campos, c, p);
        }
    }
}

void TNFeR::LerInfAdic() {
    if (Extrair(1, QStringLiteral("infIntermed"))) LerCampos(Campos, CamposInfIntermed(), NFe.infIntermed);
    if (!Extrair(1, QStringLiteral("infAdic"))) return;
    TInfAdic& a = NFe.InfAdic;
    LerCampos(Campos, CamposInfAdic(), a);
    // The field name is an attribute of the observation's group.
    auto lerObservacoes = [this](const QString& grupo, const auto& campos, auto& lista) {
        lista.Clear();
        for (int n = 1; Extrair(2, grupo, n); ++n) {
            auto& o = *lista.New();
            o.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
            LerCampos(Campos, campos, o);
        }
    };
    lerObservacoes(QStringLiteral("obsCont"), CamposObsCont(), a.obsCont);
    lerObservacoes(QStringLiteral("obsFisco"), CamposObsFisco(), a.obsFisco);
    LerListaCampos(2, QStringLiteral("procRef"), a.procRef, CamposProcRef());
}

void TNFeR::LerGruposFinais() {
    if (Extrair(1, QStringLiteral("exporta"))) LerCampos(Campos, CamposExporta(), NFe.exporta);
    if (Extrair(1, QStringLiteral("compra"))) LerCampos(Campos, CamposCompra(), NFe.compra);
    if (Extrair(1, QStringLiteral("cana"))) {
        Tcana& c = NFe.cana;
        LerCampos(Campos, CamposCana(), c);
        c.fordia.Clear();
        for (int n = 1; Extrair(2, QStringLiteral("forDia"), n); ++n) {
            TForDiaCollectionItem& f = *c.fordia.New();
            // The day is an attribute of forDia and is read strictly: an empty or non-numeric one
            // raises.
            f.dia = InteiroObrigatorioNFe(Leitor.rAtributo(QStringLiteral("dia")).toString());
            LerCampos(Campos, CamposForDia(), f);
        }
        LerListaCampos(2, QStringLiteral("deduc"), c.deduc, CamposDeduc());
    }
    if (Extrair(1, QStringLiteral("infRespTec"))) LerCampos(Campos, CamposInfRespTec(), NFe.infRespTec);
}

void TNFeR::LerAssinatura() {
    // The signature is outside the groups read before, so the whole text becomes the current group
    // and the first element of each name is taken. The values are only copied; nothing is verified
    // here.
    Leitor.Grupo = Leitor.Arquivo;
    TSignature& s = NFe.signature;
    s.URI = Leitor.rAtributo(QStringLiteral("Reference URI=")).toString();
    s.DigestValue = Str(QStringLiteral("DigestValue"));
    s.SignatureValue = Str(QStringLiteral("SignatureValue"));
    s.X509Certificate = Str(QStringLiteral("X509Certificate"));

    if (Extrair(1, QStringLiteral("infNFeSupl"))) {
        QString qr = Str(QStringLiteral("qrCode"));
        // qrCode may come wrapped in CDATA: the 9 characters of the opening mark and the 3 of the
        // closing one are cut, each only if found, and the text between them is kept.
        const qsizetype a = qr.indexOf(QLatin1String("<![CDATA["));
        if (a >= 0) qr.remove(a, 9);
        const qsizetype f = qr.indexOf(QLatin1String("]]>"));
        if (f >= 0) qr.remove(f, 3);
        NFe.infNFeSupl.qrCode = qr;
        LerCampos(Campos, CamposInfNFeSupl(), NFe.infNFeSupl);
    }
}

void TNFeR::LerAgropecuario() {
    if (!Extrair(1, QStringLiteral("agropecuario"))) return;
    Tagropecuario& a = NFe.agropecuario;
    if (Extrair(2, QStringLiteral("guiaTransito"))) {
        LerCampos(Campos, CamposGuiaTransito(), a.guiaTransito);
        // The guide number goes through Int, so "00123" is kept as "123" and an absent one as "0".
        a.guiaTransito.nGuia = QString::number(Int(QStringLiteral("nGuia")));
        // With a guiaTransito the defensivo list is neither read nor emptied.
        return;
    }
    LerListaCampos(2, QStringLiteral("defensivo"), a.defensivo, CamposDefensivo());
}

void TNFeR::LerProtNFe() {
    // A processed note stands for its protocol: one cut short or without status and number
    // would pass for an authorised note.
    const bool processada = Leitor.Arquivo.contains(QLatin1String("<nfeProc")) ||
                            Leitor.Arquivo.contains(QLatin1String("<procNFe"));
    const QString semProtocolo =
        QStringLiteral("NF-e processada sem protocolo completo (protNFe com cStat e nProt)");
    // A bare note without protNFe returns with procNFe untouched. A wrapper does so only when its
    // closing tag is there and no protNFe is opened in the text; otherwise it raises.
    if (!Extrair(1, QStringLiteral("protNFe"))) {
        // A whole wrapper with no protocol in it reads as the note alone, the protocol left
        // as it was; a text cut before its end is no processed note.
        const bool inteira = Leitor.Arquivo.contains(QLatin1String("</nfeProc>")) ||
                             Leitor.Arquivo.contains(QLatin1String("</procNFe>"));
        if (processada && (!inteira || Leitor.Arquivo.contains(QLatin1String("<protNFe"))))
            throw EVizeException(semProtocolo);
        return;
    }
    TProcNFe& p = NFe.procNFe;
    LerCampos(Campos, CamposProtNFe(), p);
    // The fields are already in the model when this raises. An absent cStat reads as 0; a bare
    // note that carries a protNFe is not held to this test.
    if (processada && (p.cStat == 0 || p.nProt.trimmed().isEmpty())) throw EVizeException(semProtocolo);
}

} // namespace qelt::fiscal::nfe

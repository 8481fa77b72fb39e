/*
 * Turns the CT-e model into XML text held by the field writer Gerador, and gathers problems in its
 * alert list instead of stopping at them. GerarXml drives the run: it clears the writer, settles
 * model, layout version and access key, then writes the wrapper, infCte, QR code, signature and
 * protocol in that order. The group writers depend on that state, so it has to be set before the
 * first of them runs. They go through small helpers that write a field and then add an alert when
 * a check fails. Time offsets come from one configuration shared by the whole process.
 */
#include "fiscal/cte/xml/CTeW.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

namespace {

TTimeZoneConf& FusoCTeGlobal() {
    // Built on first use, so it does not depend on the order in which static objects of other
    // files are initialised.
    static TTimeZoneConf conf;
    return conf;
}

} // namespace

void TCTeW::DefinirFusoHorario(const TTimeZoneConf& conf) {
    FusoCTeGlobal() = conf;
}

// The offset is chosen in steps: the one kept with the time, then the configured mode. Manual mode
// with an empty text falls back to the state's own zone, so a half-filled configuration still
// gives an offset.
QString TCTeW::FusoHorarioUF(const QString& UF, const QDateTime& dataHora) {
    // A time read from a document keeps the offset written there.
    const QString guardado = FusoGuardado(dataHora);
    if (!guardado.isEmpty()) return guardado;
    const TTimeZoneConf& conf = FusoCTeGlobal();
    switch (conf.ModoDeteccao()) {
    case tzManual:
        if (!conf.TimeZoneStr().isEmpty()) return conf.TimeZoneStr();
        return TimeZoneUF(UF, dataHora);
    case tzPCN:
        return TimeZoneUF(UF, dataHora);
    case tzSistema:
    default:
        // Rebuilding the value from its date and time makes it local time. The offset is then the
        // machine's own for that day, daylight saving included, whatever zone dataHora was in.
        return TextoOffset(QDateTime(dataHora.date(), dataHora.time()).offsetFromUtc());
    }
}

TCTeW::TCTeW(TCTe& AOwner) : CTe(AOwner) {
    Gerador.IgnorarTagNivel = S("|?xml version|CTe xmlns|infCte versao|ObsCont|ObsFisco|");
    Gerador.Opcoes.QuebraLinha = S("|");
}

QString TCTeW::DataHoraUF(const QDateTime& dt) const {
    // No moment: an empty text, so a required field reports it, rather than a bare offset.
    if (!dt.isValid() || dt.date() == QDate(1899, 12, 30)) return {};
    // The clock digits are written as stored and the offset is only appended; the time is not
    // converted. The state comes from the document's cUF, also for the protocol's date.
    return dt.toString(S("yyyy-MM-dd'T'HH:mm:ss")) + FusoHorarioUF(CodigoUFToUF(CTe.ide.cUF), dt);
}

// Writes the rows in the order given, which is the order of the XML. A row with escrever false
// skips both field and check, but its value has already been computed when the list was built, so
// that expression must be harmless for rows left out.
void TCTeW::Campos(std::initializer_list<TCampoCTe> linhas) {
    for (const TCampoCTe& l : linhas) {
        if (!l.escrever) continue;
        const QString tag = S(l.tag), desc = l.desc ? S(l.desc) : QString();
        Gerador.wCampo(l.tipo, l.id, tag, l.min, l.max, l.oc, l.valor.v, desc);
        if (l.invalido) Invalido(l.id, tag, desc);
    }
}

void TCTeW::Grupo(const QString& tag, const QString& id) {
    Gerador.wGrupo(tag, id);
}

void TCTeW::Fecha(const QString& tag) {
    Gerador.wGrupo(u'/' + tag);
    // The field writer keeps a group opened with attributes under its whole opening text,
    // which its closing does not find: leave the alert path as it was before the group.
    const qsizetype p = Gerador.TagNivel.lastIndexOf(u'<' + tag + u' ');
    // For infCte this finds the last "<infCte " in the path and cuts through its ">". The space in
    // the search text keeps "<infCteComp>" from matching. A group opened without attributes is not
    // found, and nothing is cut.
    if (p >= 0) Gerador.TagNivel.remove(p, Gerador.TagNivel.indexOf(u'>', p) - p + 1);
}

void TCTeW::Invalido(const QString& id, const QString& tag, const QString& desc) {
    Gerador.wAlerta(id, tag, desc, kInvalidoCTe);
}

// Only reports: the caller writes every item, also those beyond the limit. With a limit of 10, ten
// items pass and eleven give one alert. textoLimite replaces the number in the message.
void TCTeW::Limite(int quantidade, int limite, const QString& id, const QString& tag, const QString& desc,
                   const QString& textoLimite) {
    if (quantidade > limite)
        Gerador.wAlerta(id, tag, desc,
                        kLimiteCTe + (textoLimite.isEmpty() ? QString::number(limite) : textoLimite));
}

void TCTeW::CNPJCPF(const QString& idCNPJ, const QString& idCPF, const QString& valor) {
    // Punctuation goes first, so an 18-character formatted CNPJ comes down to its 14 digits. Only
    // digits beyond the fourteenth are cut.
    QString digitos = SomenteDigitos(TrimControle(valor));
    if (digitos.size() > 14) digitos.truncate(14);
    Gerador.wCampoCNPJCPF(idCNPJ, idCPF, digitos, true, true);
}

void TCTeW::CNPJ(const QString& id, const QString& valor) {
    Gerador.wCampoCNPJ(id, TrimControle(valor), 1058, true);
}

void TCTeW::Chave(const QString& id, const QString& tag, const QString& valor, const QString& desc,
                  const QString& descAlerta, TpcnTipoCampo tipo, int oc) {
    const QString digitos = SomenteDigitos(valor);
    Gerador.wCampo(tipo, id, tag, 44, 44, oc, digitos, desc);
    // An empty key is left to wCampo, which knows from oc whether the field is required. The check
    // would otherwise add a second alert for the same gap.
    if (!digitos.isEmpty() && !ValidarChave(digitos)) Invalido(id, tag, descAlerta);
}

// trim affects only the comparison with ISENTO. For "ISENTO " with trim false the text counts as a
// number, and SomenteDigitos leaves nothing of it. The check gets the text as it came, and only
// when ValidarInscricoes is on.
void TCTeW::IEParte(const QString& id, const QString& ie, const QString& uf, bool trim) {
    const QString descIE = S("Inscrição Estadual");
    if ((trim ? TrimControle(ie) : ie) == QLatin1String("ISENTO"))
        Gerador.wCampo(tcStr, id, S("IE"), 0, 14, 1, ie, descIE);
    else
        Gerador.wCampo(tcStr, id, S("IE"), 2, 14, 1, SomenteDigitos(ie), descIE);
    if (Opcoes.ValidarInscricoes && !ValidarIE(ie, uf)) Invalido(id, S("IE"), descIE);
}

void TCTeW::PIN(const QString& id, const QString& pin) {
    const QString desc = S("Inscrição na SUFRAMA");
    Gerador.wCampo(tcStr, id, S("PIN"), 2, 9, 0, pin, desc);
    // The field is optional, so a blank PIN is not checked.
    if (Opcoes.ValidarInscricoes && !TrimControle(pin).isEmpty() && !ValidarSUFRAMA(pin))
        Invalido(id, S("PIN"), desc);
}

void TCTeW::RNTRC(const QString& id, const QString& rntrc) {
    const QString desc = S("Registro Nacional de Transportadores Rodoviários de Carga");
    // The exempt word has 6 characters and a registration 8 digits, hence two fixed sizes. The
    // constant is written rather than the input, which may carry blanks around it.
    if (TrimControle(rntrc) == QLatin1String("ISENTO"))
        Gerador.wCampo(tcStr, id, S("RNTRC"), 6, 6, 1, S("ISENTO"), desc);
    else
        Gerador.wCampo(tcStr, id, S("RNTRC"), 8, 8, 1, SomenteDigitos(rntrc), desc);
}

// Builds the access key and writes Id, cDV and cCT back into the model, so a run changes the
// caller's document. It must come before the groups: Id goes into the infCte attribute and the
// signature reference, and chaveCTe_ into the technical responsible's hash.
void TCTeW::GerarChave() {
    const TIde& ide = CTe.ide;
    chaveCTe_ = GerarChaveAcesso(ide.cUF, ide.dhEmi, CTe.Emit.CNPJ, ide.serie, -1, ide.modelo, ide.cCT,
                                 TpEmisToStr(ide.tpEmis).toInt(), ide.nCT);
    CTe.infCTe.Id = S("CTe") + chaveCTe_;
    CTe.ide.cDV = ExtrairDigitoChaveAcesso(CTe.infCTe.Id);
    CTe.ide.cCT = ExtrairCodigoChaveAcesso(CTe.infCTe.Id);
}

bool TCTeW::GerarXml() {
    // Clears what an earlier run left, so the same object can generate again without mixing texts
    // or alerts.
    Gerador.ListaDeAlertas.clear();
    Gerador.LayoutArquivoTXT.clear();
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.TagNivel.clear();
    Gerador.Opcoes.NivelIdentacao = 0;

    bool ok = false;
    ModeloDF = StrToModeloCTe(ok, QString::number(CTe.ide.modelo));
    // The simplified CT-e is told apart by its kind, not by its model number, so this overrides
    // the conversion above.
    if (CTe.ide.tpCTe == tcCTeSimp || CTe.ide.tpCTe == tcSubstCTeSimpl) ModeloDF = moCTeSimp;
    VersaoDF = DblToVersaoCTe(ok, CTe.infCTe.versao);
    // Two fixed decimals: 4 becomes "4.00".
    versao_ = QString::number(CTe.infCTe.versao, 'f', 2);
    GerarChave();

    try {
        const QString ns = S("xmlns=\"") + QLatin1String(kNameSpaceCTeW) + u'"';
        const QString atributoVersao = S("versao=\"") + versao_ + u'"';
        const bool processado = !TrimControle(CTe.procCTe.nProt).isEmpty();
        // The published schema of the processed simplified CT-e names its wrapper cteProcSimp.
        static const char* const kProc[] = {"cteProc", "GTVeProc", "cteOSProc", "cteProcSimp"};
        // Both tables are indexed by ModeloDF, so their order has to follow TModeloCTe. A new
        // model needs an entry in each.
        static const char* const kRaiz[] = {"CTe", "GTVe", "CTeOS", "CTeSimp"};
        const QString proc = S(kProc[ModeloDF]);
        const QString raiz = S(kRaiz[ModeloDF]);
        if (processado) Grupo(proc + u' ' + atributoVersao + u' ' + ns);
        // The GTV-e and the CT-e OS carry versao on the root as well; the other two have it only
        // on infCte.
        Grupo(raiz + u' ' + ns + (GTVe() || OS() ? u' ' + atributoVersao : QString()));
        Grupo(S("infCte ") + atributoVersao + S(" Id=\"") + CTe.infCTe.Id + u'"');
        EscreverInfCte();
        Fecha(S("infCte"));
        EscreverQRCode();
        EscreverAssinatura();
        Fecha(raiz);
        if (processado) {
            EscreverProtocolo();
            Fecha(proc);
        }
    } catch (...) {
        // A document cut short at a failed lookup is no document.
        Gerador.ArquivoFormatoXML.clear();
        throw;
    }
    Gerador.gtAjustarRegistros(CTe.infCTe.Id);
    // False means there were alerts; the XML text is kept all the same.
    return Gerador.ListaDeAlertas.isEmpty();
}

// The order of the calls is the order of the groups in the XML. Only the body between issuer and
// closing groups depends on the model.
void TCTeW::EscreverInfCte() {
    EscreverIde();
    EscreverCompl();
    EscreverEmit();
    switch (ModeloDF) {
    case moCTe:
        EscreverCorpoNormal();
        break;
    case moCTeOS:
        EscreverCorpoOS();
        break;
    case moGTVe:
        EscreverCorpoGTVe();
        break;
    case moCTeSimp:
        EscreverCorpoSimp();
        break;
    }
    EscreverAutXML();
    if (!V2()) EscreverInfRespTec();
    if (VersaoDF == ve400 && (ModeloDF == moCTe || ModeloDF == moCTeSimp)) {
        EscreverInfSolicNFF();
        EscreverInfPAA();
    }
}

void TCTeW::EscreverQRCode() {
    const QString qr = CTe.infCTeSupl.qrCodCTe;
    if (TrimControle(qr).isEmpty()) return;
    Grupo(S("infCTeSupl"), S("#195"));
    // The code is wrapped in CDATA and passed with a final false so that it stays raw. Escaping
    // inside CDATA would change the text, as "&" would then be read as "&amp;".
    Gerador.wCampo(tcStr, S("#196"), S("qrCodCTe"), 50, 1000, 1, S("<![CDATA[") + qr + S("]]>"),
                   S("Texto com o QR-Code impresso no DACTE"), false);
    Fecha(S("infCTeSupl"));
}

void TCTeW::EscreverAssinatura() {
    // The qualified name is needed: inside the class the plain name finds this member and hides
    // the function of the namespace. The reference is "#" plus the Id written on infCte, which
    // GerarChave has set.
    fiscal::EscreverAssinatura(Gerador, CTe.signature, Opcoes.GerarTagAssinatura,
                               S("#CTe") + SomenteDigitos(CTe.infCTe.Id));
}

// Assembles the protocol as one text instead of going through Campos, so its fields get no length
// checks. Everything taken from the model as free text has to pass through EscaparXml here.
void TCTeW::EscreverProtocolo() {
    const TProcCTe& p = CTe.procCTe;
    // The authority's texts are escaped like any other; only the QR code keeps raw text.
    auto elemento = [](const char* tag, const QString& valor) {
        return u'<' + QLatin1String(tag) + u'>' + EscaparXml(valor) + QLatin1String("</") +
               QLatin1String(tag) + u'>';
    };
    // Without a valid date the text is empty and the whole dhRecbto element is left out, not
    // written empty.
    const QString dhRecbto = DataHoraUF(p.dhRecbto);
    QString xml = S("<protCTe versao=\"") + versao_ + S("\"><infProt");
    if (!p.Id.isEmpty()) xml += S(" Id=\"") + EscaparXml(p.Id) + u'"';
    xml += u'>';
    xml += elemento("tpAmb", TpAmbToStr(p.tpAmb)) + elemento("verAplic", p.verAplic) +
           elemento("chCTe", p.chCTe) + (dhRecbto.isEmpty() ? QString() : elemento("dhRecbto", dhRecbto)) +
           elemento("nProt", p.nProt) + elemento("digVal", p.digVal) +
           elemento("cStat", QString::number(p.cStat)) + elemento("xMotivo", p.xMotivo);
    xml += S("</infProt>");
    // Either part is enough: a message text with cMsg 0 still writes the group, with 0 as its
    // code.
    if (p.cMsg > 0 || !p.xMsg.isEmpty())
        xml += S("<infFisco>") + elemento("cMsg", QString::number(p.cMsg)) + elemento("xMsg", p.xMsg) +
               S("</infFisco>");
    xml += S("</protCTe>");
    Gerador.wTexto(xml);
}

} // namespace qelt::fiscal::cte

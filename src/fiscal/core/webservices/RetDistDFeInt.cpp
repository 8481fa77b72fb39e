// Reading of the DF-e distribution answer: each docZip unpacked and summarised.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/XmlBemFormado.h"
#include "platform/brasil/NumeroEstrito.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qelt::fiscal {

namespace {

// Put before a group cut out of a larger text, since such a group carries no declaration of its
// own.
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString Texto(const TLeitor& l, const QString& tag) {
    return l.rCampo(tcStr, tag).toString();
}
// The reader decodes entities of text fields already: decoding again would turn the
// literal "&lt;" of "A &amp;lt; B" into "<".
QString TextoDecodificado(const TLeitor& l, const QString& tag) {
    return Texto(l, tag);
}
int Inteiro(const TLeitor& l, const QString& tag) {
    return l.rInteiroEstrito(tag);
}
TpcnTipoAmbiente Ambiente(const TLeitor& l) {
    bool ok = false;
    return StrToTpAmb(ok, Texto(l, QStringLiteral("tpAmb")));
}

// Marks a refusal that concerns one document only. LerXml catches this type inside its loop,
// records an alert and goes on; another exception raised while a document is read leaves the loop
// and fails the whole answer.
class EResumoRecusado : public qelt::Exception {
public:
    using Exception::Exception;
};

// A summary's time read as every answer's is, its offset kept; a whole document's in the
// layout's form, which older versions wrote without offset. One written otherwise ("-0300",
// "junk" after the seconds) refuses the document, never read at another instant.
QDateTime DataHora(const TLeitor& l, const QString& tag, bool resumo) {
    const QString texto = l.rCampo(tcEsp, tag).toString();
    // A bad time arrives as a general exception, which would end the reading of the whole answer.
    // Rethrown as EResumoRecusado, it costs only the document that holds it.
    try {
        return resumo ? LerDataHoraResposta(texto, tag) : LerDataHoraEstrita(texto, tag);
    } catch (const qelt::Exception& e) {
        throw EResumoRecusado(QStringLiteral("documento recusado: %1").arg(e.Message()));
    }
}
QDateTime DataHoraResumo(const TLeitor& l, const QString& tag) {
    return DataHora(l, tag, true);
}
QDateTime DataHoraDocumento(const TLeitor& l, const QString& tag) {
    return DataHora(l, tag, false);
}

// The note's value: digits, one point, two places at most, no sign.
double ValorResumo(const TLeitor& l, const QString& tag) {
    const QString texto = Texto(l, tag).trimmed();
    // An absent or blank tag counts as zero rather than as an error. LerDocumento depends on this
    // when it tries vNF first and then vTPrest.
    if (texto.isEmpty()) return 0;
    const auto v = br::LerDecimalEstrito(texto, {u'.', false, 13, 2});
    if (!v)
        throw EResumoRecusado(
            QStringLiteral("resumo recusado: <%1> inválido: \"%2\"").arg(tag, texto.left(60)));
    return *v;
}

// An access key of 44 digits, or the summary is refused.
QString ChaveResumo(const QString& chave, const QString& tag) {
    // The length alone would let letters through, so the text must also be equal to its own
    // digits. The check digit is not computed here, unlike in ChaveDoId.
    if (chave.size() != 44 || SomenteDigitos(chave) != chave)
        throw EResumoRecusado(QStringLiteral("resumo recusado: <%1> não é uma chave de 44 dígitos: \"%2\"")
                                  .arg(tag, chave.left(60)));
    return chave;
}

// The key of a whole document's Id ("NFe" and 44 digits whose last is their check digit);
// anything else refuses the document.
QString ChaveDoId(const QString& grupo, const QString& modelo) {
    // The word boundary keeps an attribute whose name merely ends in "Id" from matching. With no
    // match the captured text is empty, the prefix test fails and the key stays empty, which leads
    // to the refusal below.
    static const QRegularExpression id(QStringLiteral("\\bId\\s*=\\s*\"([^\"]*)\""));
    const QString valor = id.match(grupo).captured(1);
    const QString chave = valor.startsWith(modelo) ? valor.mid(modelo.size()) : QString();
    int digito = -1;
    // The order of the tests matters: back() needs a text that is not empty, and the length test
    // comes first to ensure it. The first 43 digits give the check digit, which is then compared
    // with the 44th.
    if (chave.size() != 44 || SomenteDigitos(chave) != chave ||
        !CalcularDigitoChave(chave.left(43), digito) || digito != chave.back().unicode() - u'0')
        throw EResumoRecusado(
            QStringLiteral("documento recusado: o Id \"%1\" não é %2 seguido de uma chave de 44 dígitos com "
                           "o dígito verificador certo")
                .arg(valor.left(60), modelo));
    return chave;
}

QString ComDeclaracao(const QString& grupo) {
    // A group that already opens with a declaration is kept as it stands, so it never gets a
    // second one.
    return grupo.startsWith(QLatin1String("<?xml")) ? grupo : kDeclaracao + grupo;
}

} // namespace

// Returns false when the text is well formed but has no retDistDFeInt group; failures outside a
// single document come out as a nested qelt::Exception. True means the answer was read, not that
// every document was accepted: those left out are named in Alertas by their NSU.
bool TRetDistDFeInt::LerXml() {
    XML = Leitor.Arquivo;
    try {
        ExigirXmlBemFormado(Leitor.Arquivo); // a lost end tag would read as an absent group
        if (Leitor.rExtrai(1, QStringLiteral("retDistDFeInt")).isEmpty()) return false;
        versao = Leitor.rAtributo(QStringLiteral("versao")).toString();
        tpAmb = Ambiente(Leitor);
        verAplic = Texto(Leitor, QStringLiteral("verAplic"));
        cStat = Inteiro(Leitor, QStringLiteral("cStat"));
        xMotivo = Texto(Leitor, QStringLiteral("xMotivo"));
        dhResp = LerDataHoraResposta(Leitor.rCampo(tcEsp, QStringLiteral("dhResp")).toString(),
                                     QStringLiteral("dhResp"));
        ultNSU = Texto(Leitor, QStringLiteral("ultNSU"));
        maxNSU = Texto(Leitor, QStringLiteral("maxNSU"));

        // Groups are numbered from 1 and the first empty result ends the loop. LerDocumento works
        // on a reader of its own, so the place of Leitor in the answer is not disturbed between
        // rounds.
        for (int k = 1;; ++k) {
            const QString grupo = Leitor.rExtrai(2, QStringLiteral("docZip"), QString(), k);
            if (grupo.isEmpty()) break;
            const QString nsu = Leitor.rAtributo(QStringLiteral("NSU")).toString();
            const QString textoSchema = Leitor.rAtributo(QStringLiteral("schema")).toString();
            TSchemaDFe schema;
            try {
                // Only the part before the first underscore names the kind: "resNFe_v1.01.xsd"
                // gives "resNFe". Without an underscore indexOf gives -1, and left(-1) returns the
                // whole text.
                schema = StrToSchemaDFe(textoSchema.left(textoSchema.indexOf(u'_')));
            } catch (const qelt::Exception& e) {
                // One document of a kind this program does not know must not cost the others.
                Alertas << QStringLiteral("NSU %1: %2").arg(nsu, e.Message());
                continue;
            }
            // The packed content lies between the first '>' and the closing docZip tag. If no
            // closing tag is found, a length of -1 makes mid take everything to the end.
            const qsizetype ini = grupo.indexOf(u'>') + 1;
            const qsizetype fim = grupo.indexOf(QLatin1String("</docZip"), ini);
            const QString infZip = grupo.mid(ini, fim < 0 ? -1 : fim - ini);
            // The layers come off in the reverse order of packing: base64 to bytes, bytes
            // decompressed, and only then bytes decoded into text.
            const QString documento =
                DecodificarXml(Descompactar(QByteArray::fromBase64(infZip.trimmed().toLatin1())));
            // A null string, not merely an empty one, means well formed. The test comes before
            // New(), so a broken document never enters the collection.
            if (const QString erro = ErroXmlBemFormado(documento); !erro.isNull()) {
                Alertas << QStringLiteral("NSU %1: %2").arg(nsu, erro);
                continue;
            }
            // The item joins the collection before it is read, because LerDocumento fills it in
            // place. A refusal therefore has to take it out again.
            TdocZipCollectionItem& item = docZip.New();
            item.NSU = nsu;
            item.schema = schema;
            item.InfZip = infZip;
            try {
                LerDocumento(item, documento);
            } catch (const EResumoRecusado& e) {
                // listed as refused, never stored with a value or key read wrong
                Alertas << QStringLiteral("NSU %1: %2").arg(nsu, e.Message());
                // The refused item is still the last one, since nothing else is appended while it
                // is read. The reference item must not be used after this; the alert takes the NSU
                // from the local copy.
                docZip.RemoverUltimo();
            }
        }
        return true;
    } catch (const std::exception& e) {
        // The original exception stays nested inside the new one, so a caller can still unwrap the
        // cause.
        std::throw_with_nested(qelt::Exception({}, {}, e));
    }
}

// Fills item from whichever groups the document holds: a summary, an event summary, a whole
// processed document or a processed event. tpDFe completes the tag names, so "NFe" leads to
// resNFe, chNFe, infNFe and procEventoNFe. Each rExtrai that finds a group makes it the one the
// next field reads look into, so moving a read across an extraction changes where its value comes
// from. Several fields can throw EResumoRecusado with the item half filled; LerXml then discards
// it.
void TRetDistDFeInt::LerDocumento(TdocZipCollectionItem& item, const QString& documento) {
    const QString& F = tpDFe;
    TLeitor l;
    l.Arquivo = documento;

    if (!l.rExtrai(1, QStringLiteral("res") + F).isEmpty()) {
        item.XML = ComDeclaracao(l.Grupo);
        TresDFe& r = item.resDFe;
        r.chDFe = ChaveResumo(Texto(l, QStringLiteral("ch") + F), QStringLiteral("ch") + F);
        r.CNPJCPF = l.rCampoCNPJCPF();
        r.xNome = TextoDecodificado(l, QStringLiteral("xNome"));
        r.IE = Texto(l, QStringLiteral("IE"));
        r.dhEmi = DataHoraResumo(l, QStringLiteral("dhEmi"));
        bool ok = false;
        r.tpNF = StrToTpNF(ok, Texto(l, QStringLiteral("tpNF")));
        r.vNF = ValorResumo(l, QStringLiteral("vNF"));
        r.digVal = Texto(l, QStringLiteral("digVal"));
        r.dhRecbto = DataHoraResumo(l, QStringLiteral("dhRecbto"));
        r.nProt = Texto(l, QStringLiteral("nProt"));
        r.cSitDFe = StrToSituacaoDFe(ok, Texto(l, QStringLiteral("cSitNFe")));
    }

    if (!l.rExtrai(1, QStringLiteral("resEvento")).isEmpty()) {
        item.XML = ComDeclaracao(l.Grupo);
        TresEvento& r = item.resEvento;
        r.cOrgao = Inteiro(l, QStringLiteral("cOrgao"));
        r.CNPJCPF = l.rCampoCNPJCPF();
        r.chDFe = Texto(l, QStringLiteral("ch") + F);
        r.dhEvento = DataHoraResumo(l, QStringLiteral("dhEvento"));
        bool ok = false;
        r.tpEvento = StrToTpEventoDFe(ok, Texto(l, QStringLiteral("tpEvento")), F);
        r.nSeqEvento = static_cast<qint8>(Inteiro(l, QStringLiteral("nSeqEvento")));
        r.xEvento = TextoDecodificado(l, QStringLiteral("xEvento"));
        r.dhRecbto = DataHoraResumo(l, QStringLiteral("dhRecbto"));
        r.nProt = Texto(l, QStringLiteral("nProt"));
    }

    // The envelope's name starts in lower case: "CTe" gives cteProc, cteOSProc and cteSimpProc.
    // GTVeProc does not depend on the model. The first name found wins and the rest are not tried.
    const QString f = F.toLower();
    QString proc;
    for (const QString& nome : {f + QStringLiteral("Proc"), f + QStringLiteral("OSProc"),
                                f + QStringLiteral("SimpProc"), QStringLiteral("GTVeProc")}) {
        proc = l.rExtrai(1, nome);
        if (!proc.isEmpty()) break;
    }
    if (!proc.isEmpty()) {
        item.XML = ComDeclaracao(proc);
        TresDFe& r = item.resDFe;
        // The group is spelled infCte, with only the C in upper case, so joining "inf" and "CTe"
        // would not find it. The Id inside still starts with "CTe", which is why F is passed to
        // ChaveDoId unchanged.
        const QString inf = F == QLatin1String("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + F;
        if (!l.rExtrai(1, inf).isEmpty()) r.chDFe = ChaveDoId(l.Grupo, F);
        if (!l.rExtrai(1, QStringLiteral("emit")).isEmpty()) {
            r.CNPJCPF = l.rCampoCNPJCPF();
            r.xNome = TextoDecodificado(l, QStringLiteral("xNome"));
            r.IE = Texto(l, QStringLiteral("IE"));
        }
        if (!l.rExtrai(1, QStringLiteral("ide")).isEmpty()) {
            r.dhEmi = DataHoraDocumento(l, QStringLiteral("dhEmi"));
            // Without a valid dhEmi the issue date comes from dEmi, which holds a date and no time
            // of day.
            if (!r.dhEmi.isValid()) r.dhEmi = l.rCampo(tcDat, QStringLiteral("dEmi")).toDateTime();
            bool ok = false;
            r.tpNF = StrToTpNF(ok, Texto(l, QStringLiteral("tpNF")));
        }
        if (!l.rExtrai(1, QStringLiteral("total")).isEmpty()) r.vNF = ValorResumo(l, QStringLiteral("vNF"));
        // A document with no vNF in its total still has zero here, and its value is then sought as
        // vTPrest inside vPrest. One whose vNF really is zero stays at zero unless that group
        // exists.
        if (r.vNF == 0 && !l.rExtrai(1, QStringLiteral("vPrest")).isEmpty())
            r.vNF = ValorResumo(l, QStringLiteral("vTPrest"));
        // The whole document is stored under its key: one the protocol does not give is no key.
        const bool protocolo = !l.rExtrai(1, QStringLiteral("infProt")).isEmpty();
        const QString chProtocolo = protocolo ? Texto(l, QStringLiteral("ch") + F) : QString();
        // A missing infProt is refused too: chProtocolo is then empty and cannot equal a key of 44
        // digits. The first test covers a document whose inf group was not found, where both keys
        // could be empty and would compare as equal.
        if (r.chDFe.isEmpty() || chProtocolo != r.chDFe)
            throw EResumoRecusado(
                QStringLiteral("documento recusado: a chave do Id (\"%1\") não é a do protocolo "
                               "(<ch%2> \"%3\")")
                    .arg(r.chDFe, F, chProtocolo.left(60)));
        // infProt was the last group extracted, so these reads take the protocol's values. Another
        // extraction placed before them would break that.
        if (protocolo) {
            r.digVal = Texto(l, QStringLiteral("digVal"));
            r.dhRecbto = DataHoraDocumento(l, QStringLiteral("dhRecbto"));
            r.nProt = Texto(l, QStringLiteral("nProt"));
            switch (Inteiro(l, QStringLiteral("cStat"))) {
            case 100:
                r.cSitDFe = snAutorizado;
                break;
            case 101:
                r.cSitDFe = snCancelado;
                break;
            case 110:
                r.cSitDFe = snDenegado;
                break;
            case 132:
                r.cSitDFe = snEncerrado;
                break;
            // Another status leaves cSitDFe at the value the item was created with.
            default:
                break;
            }
        }
    }

    if (!l.rExtrai(1, QStringLiteral("procEvento") + F).isEmpty()) {
        item.XML = ComDeclaracao(l.Grupo);
        TprocEvento& e = item.procEvento;
        bool ok = false;
        e.Id = l.rAtributo(QStringLiteral("Id")).toString();
        e.cOrgao = Inteiro(l, QStringLiteral("cOrgao"));
        e.tpAmb = Ambiente(l);
        e.CNPJ = Texto(l, QStringLiteral("CNPJ"));
        e.chDFe = Texto(l, QStringLiteral("ch") + F);
        e.dhEvento = DataHoraDocumento(l, QStringLiteral("dhEvento"));
        e.tpEvento = StrToTpEventoDFe(ok, Texto(l, QStringLiteral("tpEvento")), F);
        e.nSeqEvento = Inteiro(l, QStringLiteral("nSeqEvento"));
        e.verEvento = Texto(l, QStringLiteral("verEvento"));

        // Level 2 searches inside the event already extracted at level 1, and level 3 below
        // searches inside detEvento. The direct fields of detEvento are read first, before the
        // inner extractions move the reader to their own groups.
        if (!l.rExtrai(2, QStringLiteral("detEvento")).isEmpty()) {
            TprocEvento_DetEvento& d = e.detEvento;
            d.versao = l.rAtributo(QStringLiteral("versao")).toString();
            d.nProt = Texto(l, QStringLiteral("nProt"));
            d.xJust = TextoDecodificado(l, QStringLiteral("xJust"));
            d.xCorrecao = TextoDecodificado(l, QStringLiteral("xCorrecao"));
            d.descEvento = TextoDecodificado(l, QStringLiteral("descEvento"));
            d.tpAutor = Inteiro(l, QStringLiteral("tpAutor"));
            d.verAplic = Texto(l, QStringLiteral("verAplic"));
            if (!l.rExtrai(3, QStringLiteral("CTe")).isEmpty()) {
                d.CTe.chCTe = Texto(l, QStringLiteral("chCTe"));
                d.CTe.modal = StrToTpModal(ok, Texto(l, QStringLiteral("modal")));
                d.CTe.dhEmi = DataHoraDocumento(l, QStringLiteral("dhEmi"));
                d.CTe.nProt = Texto(l, QStringLiteral("nProt"));
                d.CTe.dhRecbto = DataHoraDocumento(l, QStringLiteral("dhRecbto"));
            }
            if (!l.rExtrai(3, QStringLiteral("emit")).isEmpty()) {
                d.Emit.CNPJ = Texto(l, QStringLiteral("CNPJ"));
                d.Emit.IE = Texto(l, QStringLiteral("IE"));
                d.Emit.xNome = TextoDecodificado(l, QStringLiteral("xNome"));
            }
            // The group may repeat: j counts from 1 and the first empty extraction stops the loop,
            // so an event without such items adds none.
            for (int j = 1; !l.rExtrai(3, QStringLiteral("itensAverbados"), QString(), j).isEmpty(); ++j) {
                TitensAverbadosCollectionItem it;
                it.dhEmbarque = DataHoraDocumento(l, QStringLiteral("dhEmbarque"));
                it.dhAverbacao = DataHoraDocumento(l, QStringLiteral("dhAverbacao"));
                it.nDue = Texto(l, QStringLiteral("nDue"));
                it.nItem = Inteiro(l, QStringLiteral("nItem"));
                it.nItemDue = Inteiro(l, QStringLiteral("nItemDue"));
                it.qItem = Inteiro(l, QStringLiteral("qItem"));
                it.motAlteracao = Inteiro(l, QStringLiteral("motAlteracao"));
                d.itensAverbados.push_back(it);
            }
        }

        // The answer's group comes either under the plain name or with the model appended, as in
        // retEventoNFe. When the first name is found the second is not tried, so the reader stays
        // on the group that matched.
        if (!l.rExtrai(2, QStringLiteral("retEvento")).isEmpty() ||
            !l.rExtrai(2, QStringLiteral("retEvento") + F).isEmpty()) {
            TprocEvento_RetInfEvento& r = e.RetinfEvento;
            r.Id = l.rAtributo(QStringLiteral("Id")).toString();
            r.tpAmb = Ambiente(l);
            r.verAplic = Texto(l, QStringLiteral("verAplic"));
            r.cOrgao = Inteiro(l, QStringLiteral("cOrgao"));
            r.cStat = Inteiro(l, QStringLiteral("cStat"));
            r.xMotivo = TextoDecodificado(l, QStringLiteral("xMotivo"));
            r.chDFe = Texto(l, QStringLiteral("ch") + F);
            r.tpEvento = StrToTpEventoDFe(ok, Texto(l, QStringLiteral("tpEvento")), F);
            r.xEvento = TextoDecodificado(l, QStringLiteral("xEvento"));
            r.nSeqEvento = Inteiro(l, QStringLiteral("nSeqEvento"));
            r.CNPJDest = Texto(l, QStringLiteral("CNPJDest"));
            r.dhRegEvento = DataHoraDocumento(l, QStringLiteral("dhRegEvento"));
            r.nProt = Texto(l, QStringLiteral("nProt"));
        }
    }
}

// Loads a saved answer into Leitor and hands it to LerXml, whose result and exceptions reach the
// caller. A file that cannot be opened raises with the system's reason.
bool TRetDistDFeInt::LerXMLFromFile(const QString& CaminhoArquivo) {
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly)) throw qelt::Exception(f.errorString());
    // The size is checked before readAll, so that an oversized file is not first brought into
    // memory.
    ExigirTamanhoArquivoXml(f);
    const QString texto = DecodificarXml(f.readAll());
    // CRLF comes first in the pattern; otherwise its two characters would count as two line
    // breaks. The final break leaves an empty last piece, which is dropped: "a\nb\n" splits into
    // "a", "b" and "", and is rebuilt as "a\r\nb\r\n".
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    Leitor.Arquivo.clear();
    for (const QString& linha : linhas)
        Leitor.Arquivo += linha + QStringLiteral("\r\n");
    return LerXml();
}

} // namespace qelt::fiscal

/*
 * Turns the XML files of a transport document folder into rows for the lists.
 * LeDocumentosTransporte walks the folder and hands each path to LeDocumentoTransporte, which
 * first sorts out event and voiding files by their root element and then passes the bytes to
 * LeMDFe or LeCTe. Those two fill the row they get by reference and throw on content they refuse.
 * LeDocumentoTransporte catches the exception and turns it into a row with only the path and the
 * message, so one bad file does not stop the list.
 */
#include "transport/DocumentosTransporte.h"

#include "core/Sessao.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/core/xml/XmlBemFormado.h"
#include "fiscal/cte/CTe.h"
#include "fiscal/cte/EsquemaCTeDeFora.h"
#include "fiscal/cte/xml/CTeR.h"
#include "platform/Exception.h"
#include "platform/brasil/NumeroEstrito.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <exception>

namespace qelt::transport {

namespace {

// An Id that lacks the prefix comes back whole; "CTe3519" with the prefix "CTe" gives "3519". The
// match is case sensitive.
QString SemPrefixo(const QString& id, const QString& prefixo) {
    return id.startsWith(prefixo) ? id.mid(prefixo.size()) : id;
}

// The stream reader's reasons in the program's words.
QString MotivoXml(const QXmlStreamReader& xml) {
    // LeMDFe asks for this only after hasError; reasons without a wording here fall back to Qt's
    // own text.
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("o arquivo termina antes do fim do documento");
    case QXmlStreamReader::UnexpectedElementError:
        return QStringLiteral("elemento inesperado");
    case QXmlStreamReader::NotWellFormedError:
        return QStringLiteral("documento mal formado");
    default:
        return xml.errorString();
    }
}

QString Situacao(int cStat, const QString& xMotivo) {
    // Status 0 stands for no protocol read and gives an empty text; 100 with "Autorizado" gives
    // "100 - Autorizado".
    if (cStat == 0) return {};
    return QString::number(cStat) + QStringLiteral(" - ") + xMotivo;
}

// The text is checked for form and schema before LerXml runs, and the row is filled only after the
// model is checked. outroModelo may be null.
void LeCTe(const QByteArray& bytes, TDocumentoTransporte& d, TTipoTransporte tipo, bool* outroModelo) {
    using namespace qelt::fiscal::cte;
    TCTe cte;
    TCTeR leitor(cte);
    leitor.Leitor.Arquivo = fiscal::DecodificarXml(bytes); // by its declaration, as the component reads
    fiscal::ExigirXmlBemFormado(leitor.Leitor.Arquivo);    // a lost end tag would read as value 0
    fiscal::cte::ConferirEsquemaCTeDeFora(leitor.Leitor.Arquivo,
                                          QStringLiteral("O arquivo %1").arg(d.Arquivo));
    leitor.LerXml();
    const int esperado = tipo == TTipoTransporte::CTeOS ? 67 : 57;
    if (cte.ide.modelo != esperado) {
        // A CT-e list that meets model 67 sets the flag and leaves Erro empty, so the caller has
        // to look at the flag. A model that is neither 57 nor 67, or a null pointer, puts the
        // message in Erro instead.
        if (outroModelo) *outroModelo = cte.ide.modelo == 57 || cte.ide.modelo == 67;
        if (!outroModelo || !*outroModelo)
            d.Erro =
                QStringLiteral("Modelo %1 não é de %2.")
                    .arg(cte.ide.modelo)
                    .arg(tipo == TTipoTransporte::CTeOS ? QStringLiteral("CT-e OS") : QStringLiteral("CT-e"));
        return;
    }
    // From here the model is the one asked for; a row refused above carries none of these fields.
    d.Chave = SemPrefixo(cte.infCTe.Id, QStringLiteral("CTe"));
    d.Numero = QString::number(cte.ide.nCT);
    d.Serie = QString::number(cte.ide.serie);
    d.Emissao = cte.ide.dhEmi;
    d.Emitente = cte.Emit.xNome;
    d.Valor = double(cte.vPrest.vTPrest);
    d.Situacao = Situacao(cte.procCTe.cStat, cte.procCTe.xMotivo);
}

// Declared noreturn because DecimalMDFe reads its optional right after the check. The quoted text
// is cut to 60 characters to keep the list's message short.
[[noreturn]] void ValorInvalidoMDFe(const QString& tag, const QString& texto) {
    throw Exception(QStringLiteral("MDF-e: tag <%1> com valor inválido: \"%2\"").arg(tag, texto.left(60)));
}

// The layout's numbers read strictly: a value that is not one is an error, never 0.
double DecimalMDFe(const QString& tag, const QString& texto) {
    // Blanks around the number are dropped before the strict read, while the message quotes the
    // text as it came.
    const auto v = br::LerDecimalEstrito(texto.trimmed(), {u'.', false, 13, 2});
    if (!v) ValorInvalidoMDFe(tag, texto);
    return *v;
}

// Gives back the trimmed text, not a number, since Numero and Serie are strings; maximo is the
// limit handed to the strict read.
QString InteiroMDFe(const QString& tag, const QString& texto, qint64 maximo) {
    const QString t = texto.trimmed();
    if (!br::LerInteiroEstrito(t, maximo)) ValorInvalidoMDFe(tag, texto);
    return t;
}

// An empty text gives a null date, not an error; a text that cannot be read as a date raises.
QDateTime DataHoraMDFe(const QString& tag, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    // In "2024-05-10T08:30:00-03:00" the first 19 characters are the date and time, and ComFuso
    // gets the whole text for the offset.
    const QDateTime d =
        fiscal::ComFuso(QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")), t);
    // Text past the 19th character must have given an offset: a result still in local time means
    // the tail was not understood. Without a tail, local time is accepted.
    if (!d.isValid() || (t.size() > 19 && d.timeSpec() == Qt::LocalTime)) ValorInvalidoMDFe(tag, texto);
    return d;
}

// The MDF-e groups the list needs, by their published tag names.
void LeMDFe(const QByteArray& bytes, TDocumentoTransporte& d) {
    // One forward pass. caminho holds the names of the open elements, so a tag is told by its
    // parent too: xNome counts under emit, not under other groups.
    QXmlStreamReader xml(bytes);
    QStringList caminho;
    bool achou = false;
    // Stays 0 when the file has no infProt, and Situacao then gives an empty text.
    int cStat = 0;
    QString xMotivo;
    // The groups the list reads and the fields the layout requires in each: a group that is
    // there without one is refused, never listed with the field as zero or empty.
    static const QList<std::pair<QString, QStringList>> kObrigatorios = {
        {QStringLiteral("ide"), {QStringLiteral("serie"), QStringLiteral("nMDF"), QStringLiteral("dhEmi")}},
        {QStringLiteral("emit"), {QStringLiteral("xNome")}},
        {QStringLiteral("tot"), {QStringLiteral("vCarga")}}};
    // Presence only, for the check after the loop: grupos takes the direct children of infMDFe,
    // campos its grandchildren written as "ide/nMDF".
    QSet<QString> grupos, campos;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const QString nome = xml.name().toString();
            const QString pai = caminho.isEmpty() ? QString() : caminho.last();
            caminho << nome;
            // The element itself is already on the path, so its grandparent is third from the end:
            // in MDFe, infMDFe, ide, nMDF that is infMDFe.
            const QString avo = caminho.size() >= 3 ? caminho[caminho.size() - 3] : QString();
            if (pai == QLatin1String("infMDFe")) grupos << nome;
            if (avo == QLatin1String("infMDFe")) campos << pai + u'/' + nome;
            if (nome == QLatin1String("infMDFe")) {
                achou = true;
                d.Chave = SemPrefixo(xml.attributes().value(QLatin1String("Id")).toString(),
                                     QStringLiteral("MDFe"));
                // infMDFe stays on the path and its text is not read, as that would swallow all
                // the groups inside it.
                continue;
            }
            // Called only in the branch that wants the text, because it moves the reader past the
            // end tag. Tags that match no branch keep their children to be read by the loop.
            const auto texto = [&xml] { return xml.readElementText(QXmlStreamReader::SkipChildElements); };
            if (pai == QLatin1String("ide") && nome == QLatin1String("nMDF"))
                d.Numero = InteiroMDFe(nome, texto(), 999999999);
            else if (pai == QLatin1String("ide") && nome == QLatin1String("serie"))
                d.Serie = InteiroMDFe(nome, texto(), 999);
            else if (pai == QLatin1String("ide") && nome == QLatin1String("dhEmi"))
                d.Emissao = DataHoraMDFe(nome, texto());
            else if (pai == QLatin1String("emit") && nome == QLatin1String("xNome"))
                d.Emitente = texto();
            else if (pai == QLatin1String("tot") && nome == QLatin1String("vCarga"))
                d.Valor = DecimalMDFe(nome, texto());
            else if (pai == QLatin1String("infProt") && nome == QLatin1String("cStat"))
                cStat = int(*br::LerInteiroEstrito(InteiroMDFe(nome, texto(), 999)));
            else if (pai == QLatin1String("infProt") && nome == QLatin1String("xMotivo"))
                xMotivo = texto();
            else
                continue;
            caminho.removeLast(); // readElementText consumed the end element
        } else if (t == QXmlStreamReader::EndElement && !caminho.isEmpty()) {
            // Closes the elements whose text was not read above; each name is removed once, either
            // here or after the text.
            caminho.removeLast();
        }
    }
    // atEnd is also true after an error, so a broken file leaves the loop like a finished one and
    // has to be told apart here.
    if (xml.hasError())
        throw Exception(
            QStringLiteral("XML inválido (linha %1): %2").arg(xml.lineNumber()).arg(MotivoXml(xml)));
    if (!achou || d.Chave.isEmpty())
        throw Exception(QStringLiteral("Não encontrei o grupo infMDFe com o atributo Id"));
    // Done after the loop because the fields may come in any order. With emit present but no
    // xNome, "emit/xNome" is not in campos and the file is refused; with no tot group at all,
    // Valor stays 0.
    for (const auto& [grupo, obrigatorios] : kObrigatorios) {
        if (!grupos.contains(grupo)) continue;
        for (const QString& campo : obrigatorios)
            if (!campos.contains(grupo + u'/' + campo))
                throw Exception(
                    QString::fromUtf8("MDF-e: grupo <%1> sem o campo obrigatório <%2>").arg(grupo, campo));
    }
    d.Situacao = Situacao(cStat, xMotivo);
}

// The files of the same folders that are not documents: the events and voidings the program
// writes beside them, told by their root element; empty for anything else.
QString OutroArquivoFiscal(const QByteArray& bytes, TTipoTransporte tipo) {
    QXmlStreamReader xml(bytes);
    // Skips the declaration and comments and stops at the root, so the rest of the file is not
    // parsed here.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    // No root element found: the empty answer leaves the file to the full reader.
    if (!xml.isStartElement()) return {};
    const QString raiz = xml.name().toString();
    const QString doc = tipo == TTipoTransporte::MDFe    ? QStringLiteral("MDF-e")
                        : tipo == TTipoTransporte::CTeOS ? QStringLiteral("CT-e OS")
                                                         : QStringLiteral("CT-e");
    // Matched anywhere in the name and in either case, so both "eventoCTe" and "procEventoCTe" are
    // caught.
    if (raiz.contains(QLatin1String("Evento"), Qt::CaseInsensitive))
        return QStringLiteral("Arquivo de evento (%1), não é um %2.").arg(raiz, doc);
    if (raiz.contains(QLatin1String("Inut"), Qt::CaseInsensitive))
        return QStringLiteral("Arquivo de inutilização (%1), não é um %2.").arg(raiz, doc);
    return {};
}

} // namespace

QString PastaDocumentos(const core::TSessao& sessao, TTipoTransporte tipo) {
    data::TQuery q(&sessao.Banco());
    q.SetSQL(
        tipo == TTipoTransporte::MDFe
            ? QStringLiteral("SELECT MDFE_PATH_MDFE AS PASTA FROM VENDAS_PARAMETROS WHERE EMPRESA = :EMPRESA")
            : QStringLiteral(
                  "SELECT PATH_ENVIADAS_CTE AS PASTA FROM VENDAS_PARAMETROS WHERE EMPRESA = :EMPRESA"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(sessao.Empresa);
    q.Open();
    // stored relative as the other folders: each program folder reads the one beside it
    return q.IsEmpty() ? QString() : os::NaPastaDoPrograma(q.TextoCampo(QStringLiteral("PASTA")).trimmed());
}

TDocumentoTransporte LeDocumentoTransporte(const QString& arquivo, TTipoTransporte tipo, bool* outroModelo) {
    TDocumentoTransporte d;
    d.Arquivo = arquivo;
    // Cleared before any return, since only LeCTe sets it.
    if (outroModelo) *outroModelo = false;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        d.Erro = QStringLiteral("Não foi possível ler o arquivo: ") + f.errorString();
        return d;
    }
    try {
        // Runs on the open file, before its bytes are brought into memory.
        fiscal::ExigirTamanhoArquivoXml(f);
        const QByteArray bytes = f.readAll();
        // Asked before the readers, so that an event file gets its own message and not a complaint
        // about the groups it lacks.
        if (const QString outro = OutroArquivoFiscal(bytes, tipo); !outro.isEmpty()) {
            d.Erro = outro;
            return d;
        }
        if (tipo == TTipoTransporte::MDFe)
            LeMDFe(bytes, d);
        else
            LeCTe(bytes, d, tipo, outroModelo);
    } catch (const std::exception& e) {
        // The readers fill the row as they go: a wrong vCarga may come after Chave and Numero were
        // set. Starting from a new row drops those half-read values.
        const QString arq = d.Arquivo;
        d = TDocumentoTransporte{};
        d.Arquivo = arq;
        d.Erro = QString::fromUtf8(e.what());
    }
    return d;
}

std::vector<TDocumentoTransporte> LeDocumentosTransporte(const QString& pasta, TTipoTransporte tipo) {
    std::vector<TDocumentoTransporte> docs;
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir()) return docs;
    QStringList arquivos;
    QDirIterator it(pasta, {QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << it.next();
    arquivos.removeDuplicates();
    // By file name and not by path, so files of different subfolders mix. Equal names in two
    // folders have no fixed order between them.
    std::sort(arquivos.begin(), arquivos.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).fileName() < QFileInfo(b).fileName();
    });
    for (const QString& a : arquivos) {
        bool outro = false;
        TDocumentoTransporte d = LeDocumentoTransporte(a, tipo, &outro);
        // Only the other CT-e model is dropped; event files and unreadable ones stay in the list
        // with their message.
        if (!outro) docs.push_back(std::move(d));
    }
    return docs;
}

} // namespace qelt::transport

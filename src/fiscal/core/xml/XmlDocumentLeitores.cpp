// Node readers of TVizeXmlDocument: a node's text converted by field type, the CNPJ/CPF of a
// party, the signature values, and the environment codes.
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/core/xml/XmlDocument.h"

#include "platform/brasil/NumeroEstrito.h"

#include <QRegularExpression>
#include <limits>

namespace qelt::fiscal {

namespace {

[[noreturn]] void DataInvalida(const QString& texto) {
    throw Exception(QStringLiteral("\"%1\" não é uma data ou hora válida").arg(texto));
}

qint64 InteiroEstritoTexto(const TVizeXmlNode* node, const QString& conteudo, qint64 maximo) {
    if (conteudo.isEmpty()) return 0;
    const auto v = br::LerInteiroEstrito(conteudo, maximo, true);
    if (!v)
        throw Exception(QStringLiteral("Tag <%1> com valor numérico inválido: \"%2\"")
                            .arg(node ? node->Name() : QString(), conteudo.left(60)));
    return *v;
}

QTime LerHora(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?"));
    const auto m = re.match(texto);
    if (!m.hasMatch()) DataInvalida(texto);
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(),
                  m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid()) DataInvalida(texto);
    return t;
}

} // namespace

QDateTime LerDataHoraIso(const QString& texto, const QString& formato) {
    QString t = texto.trimmed();
    if (t.endsWith(u'Z') || t.endsWith(u'z')) t.chop(1);
    if (t.isEmpty()) DataInvalida(texto);
    // A lone time of day.
    if (t.size() >= 3 && t.at(2) == u':') return QDateTime(QDate(1899, 12, 30), LerHora(t));

    QString parteData = t, parteHora;
    const qsizetype sep = t.indexOf(QRegularExpression(QStringLiteral("[T ]")));
    if (sep >= 0) {
        parteData = t.left(sep);
        parteHora = t.mid(sep + 1).trimmed();
    } else if (t.size() == 14 && SomenteDigitos(t) == t) {
        parteData = t.left(8);
        parteHora = t.mid(8, 2) + u':' + t.mid(10, 2) + u':' + t.mid(12, 2);
    }

    // Order of the date parts as the format gives them (year-month-day by default).
    const QString f = formato.toUpper();
    QList<QPair<qsizetype, QChar>> ordem{
        {f.indexOf(u'Y'), u'Y'}, {f.indexOf(u'M'), u'M'}, {f.indexOf(u'D'), u'D'}};
    std::sort(ordem.begin(), ordem.end());
    QStringList partes = parteData.split(QRegularExpression(QStringLiteral("[-/]")));
    if (partes.size() == 1 && parteData.size() == 8 && SomenteDigitos(parteData) == parteData) {
        partes.clear();
        qsizetype p = 0;
        for (const auto& o : ordem) {
            const int n = o.second == u'Y' ? 4 : 2;
            partes << parteData.mid(p, n);
            p += n;
        }
    }
    if (partes.size() != 3) DataInvalida(texto);
    int ano = 0, mes = 0, dia = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = partes.at(i).toInt(&ok);
        if (!ok) DataInvalida(texto);
        (ordem.at(i).second == u'Y' ? ano : ordem.at(i).second == u'M' ? mes : dia) = v;
    }
    const QDate data(ano, mes, dia);
    if (!data.isValid()) DataInvalida(texto);
    return QDateTime(data, parteHora.isEmpty() ? QTime(0, 0) : LerHora(parteHora));
}

QString ObterConteudoAtributo(const TVizeXmlAttribute* attribute) {
    return attribute ? attribute->Content().trimmed() : QString();
}

QVariant ObterConteudoTag(const TVizeXmlNode* node, TpcnTipoCampo tipo) {
    const QString conteudo = node ? node->Content().trimmed() : QString();
    const int casas = CasasDecimais(tipo);
    if (casas >= 2)
        return conteudo.isEmpty() ? 0.0 : LerDecimalTolerante(conteudo, node->FloatIsIntString ? casas : 0);
    switch (tipo) {
    case tcStr:
    case tcEsp:
    case tcStrOrig:
    case tcNumStr:
        return conteudo;
    // An answer's numbers are read strictly: "135x" is no status 135.
    case tcInt:
        return int(InteiroEstritoTexto(node, conteudo, std::numeric_limits<int>::max()));
    case tcInt64:
        return InteiroEstritoTexto(node, conteudo, std::numeric_limits<qint64>::max());
    case tcHor:
        return conteudo.isEmpty() ? QTime() : LerHora(conteudo);
    case tcHorCFe:
        if (conteudo.isEmpty()) return QTime();
        if (conteudo.size() != 6 || SomenteDigitos(conteudo) != conteudo) DataInvalida(conteudo);
        return LerHora(conteudo.left(2) + u':' + conteudo.mid(2, 2) + u':' + conteudo.mid(4, 2));
    case tcDatVcto:
        return conteudo.isEmpty() ? QDate() : LerDataHoraIso(conteudo, QStringLiteral("DD/MM/YYYY")).date();
    case tcDat:
    case tcDatHor:
    case tcDatCFe:
    case tcDatHorCFe:
        return conteudo.isEmpty() ? QDateTime() : LerDataHoraIso(conteudo, QStringLiteral("YYYY/MM/DD"));
    case tcBoolStr:
        return conteudo.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    default:
        throw Exception(QStringLiteral("Node <%1> com conteúdo inválido. %2")
                            .arg(node ? node->Name() : QString(), conteudo));
    }
}

QString ObterCNPJCPF(const TVizeXmlNode* node) {
    if (!node) return QString();
    const QString cnpj = ObterConteudoTag(node->Childrens().Find(QStringLiteral("CNPJ")), tcStr).toString();
    return cnpj.trimmed().isEmpty()
               ? ObterConteudoTag(node->Childrens().Find(QStringLiteral("CPF")), tcStr).toString()
               : cnpj;
}

void LerSignature(const TVizeXmlNode* node, TSignature& signature) {
    auto filho = [](const TVizeXmlNode* n, const char* nome) -> const TVizeXmlNode* {
        return n ? n->Childrens().FindAnyNs(QLatin1String(nome)) : nullptr;
    };
    auto texto = [](const TVizeXmlNode* n) { return ObterConteudoTag(n, tcStr).toString(); };
    const TVizeXmlNode* reference = filho(filho(node, "SignedInfo"), "Reference");
    signature.URI =
        reference ? ObterConteudoAtributo(reference->Attributes().Items(QStringLiteral("URI"))) : QString();
    signature.DigestValue = texto(filho(reference, "DigestValue"));
    signature.SignatureValue = texto(filho(node, "SignatureValue"));
    signature.X509Certificate = texto(filho(filho(filho(node, "KeyInfo"), "X509Data"), "X509Certificate"));
}

QString TipoAmbienteXmlToStr(TVizeTipoAmbiente t) {
    return t == taHomologacao ? QStringLiteral("2") : QStringLiteral("1");
}

TVizeTipoAmbiente StrToTipoAmbienteXml(bool& ok, const QString& s) {
    ok = s == QLatin1String("1") || s == QLatin1String("2");
    return s == QLatin1String("2") ? taHomologacao : taProducao;
}

} // namespace qelt::fiscal

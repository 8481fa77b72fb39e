#include "fiscal/nfe/xml/LeituraXmlNFe.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/brasil/NumeroEstrito.h"

namespace qelt::fiscal::nfe {

namespace {

QDateTime DataDoCampo(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

} // namespace

void TLeituraXmlNFe::IndexarGrupo() const {
    const QString& g = Leitor.Grupo;
    chaveGrupo_ = g;
    tags_.clear();
    const qsizetype n = g.size();
    for (qsizetype i = g.indexOf(u'<'); i >= 0 && i + 1 < n; i = g.indexOf(u'<', i + 1)) {
        const bool fecha = g.at(i + 1) == u'/';
        qsizetype j = fecha ? i + 2 : i + 1;
        const qsizetype ini = j;
        while (j < n) {
            const QChar c = g.at(j);
            if (c == u'>' || c == u'/' || c.isSpace()) break;
            ++j;
        }
        if (j == ini || j >= n) continue;
        const QChar c0 = g.at(ini);
        if (c0 == u'!' || c0 == u'?') continue;
        const bool simples = g.at(j) == u'>';
        const bool vazia = !fecha && g.at(j) == u'/' && j + 1 < n && g.at(j + 1) == u'>';
        if (!fecha && !simples && !vazia) continue;
        TPosicoesTag& p = tags_[g.mid(ini, j - ini).toUpper()];
        if (vazia) {
            p.vazia = true;
            continue;
        }
        if (fecha && p.fecha == 0) p.fecha = i + 1;
        if (!fecha && p.abre == 0) p.abre = i + 1;
    }
}

void TLeituraXmlNFe::Indexar() const {
    const QString& g = Leitor.Grupo;
    if (!g.isSharedWith(chaveGrupo_) || g.size() != chaveGrupo_.size()) IndexarGrupo();
}

bool TLeituraXmlNFe::Presente(const QString& tag) const {
    Indexar();
    const auto it = tags_.constFind(tag.toUpper());
    return it != tags_.constEnd() && (it->abre > 0 || it->fecha > 0 || it->vazia);
}

QString TLeituraXmlNFe::Conteudo(const QString& tag) const {
    const QString& g = Leitor.Grupo;
    Indexar();
    const QString t = tag.toUpper();
    const auto it = tags_.constFind(t);
    if (it == tags_.constEnd()) return QString();
    const qsizetype inicio = it->abre;
    const qsizetype limite = it->fecha;
    if (limite < inicio) return QString();
    qsizetype comeco;
    if (inicio > 0) {
        comeco = inicio + t.size() + 2;
    } else { // a start tag with attributes: the content follows the last ">" before the end tag
        comeco = g.left(limite).lastIndexOf(u'>') + 2;
        if (comeco < 1) comeco = 1;
    }
    if (limite - comeco <= 0) return QString();
    return TrimControle(g.mid(comeco - 1, limite - comeco));
}

QString TLeituraXmlNFe::Str(const QString& tag) const {
    const QString c = Conteudo(tag);
    // CDATA content is literal text: kept with its markers, nothing decoded
    return c.contains(QLatin1String("<![CDATA[")) ? c : DecodificarEntidadesXml(c);
}

QString TLeituraXmlNFe::Esp(const QString& tag) const {
    return Conteudo(tag);
}

int TLeituraXmlNFe::Int(const QString& tag) const {
    const QString c = Conteudo(tag);
    if (c.isEmpty()) return 0;
    const auto v = br::LerInteiroEstrito(c);
    if (!v) NumeroInvalido(tag, c);
    return int(*v);
}

double TLeituraXmlNFe::Dec(const QString& tag) const {
    const QString c = Conteudo(tag);
    if (c.isEmpty()) return 0.0;
    const auto v = br::LerDecimalEstrito(c, {u'.', false, kInteirosXml, kCasasXml});
    if (!v) NumeroInvalido(tag, c);
    return *v;
}

void TLeituraXmlNFe::NumeroInvalido(const QString& tag, const QString& conteudo) {
    throw EVizeException(QStringLiteral("Tag <%1> com valor numérico inválido: \"%2\"").arg(tag, conteudo));
}

QDateTime TLeituraXmlNFe::Dat(const QString& tag) const {
    return DataDoCampo(Leitor.rCampo(tcDat, tag));
}

QDateTime TLeituraXmlNFe::DatHor(const QString& tag) const {
    return LerDataHoraEstrita(Conteudo(tag), tag);
}

QDateTime TLeituraXmlNFe::Hor(const QString& tag) const {
    const QTime t = Leitor.rCampo(tcHor, tag).toTime();
    return t.isValid() ? QDateTime(QDate(1899, 12, 30), t) : QDateTime();
}

} // namespace qelt::fiscal::nfe

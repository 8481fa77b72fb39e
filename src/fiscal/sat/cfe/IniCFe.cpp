#include "fiscal/sat/cfe/IniCFe.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"

#include <QRegularExpression>

namespace qelt::fiscal::cfe {

TIniCFe TIniCFe::DeTexto(const QString& texto) {
    TIniCFe ini;
    TSecao* atual = nullptr;
    bool repetida = false;
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& bruta : linhas) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';')) continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            const QString nome = linha.mid(1, linha.size() - 2).trimmed();
            repetida = ini.Achar(nome) != nullptr;
            if (!repetida) {
                ini.secoes_.append(TSecao{nome, {}});
                atual = &ini.secoes_.last();
            }
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (igual <= 0 || repetida || !atual) continue;
        atual->chaves.append(TChave{linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
    }
    return ini;
}

const TIniCFe::TSecao* TIniCFe::Achar(const QString& secao) const {
    for (const TSecao& s : secoes_)
        if (s.nome.compare(secao, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

bool TIniCFe::SectionExists(const QString& secao) const {
    return Achar(secao) != nullptr;
}

bool TIniCFe::ValueExists(const QString& secao, const QString& chave) const {
    if (const TSecao* s = Achar(secao))
        for (const TChave& c : s->chaves)
            if (c.nome.compare(chave, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TIniCFe::ReadString(const QString& secao, const QString& chave, const QString& padrao) const {
    if (const TSecao* s = Achar(secao))
        for (const TChave& c : s->chaves)
            if (c.nome.compare(chave, Qt::CaseInsensitive) == 0) return c.valor;
    return padrao;
}

void TIniCFe::WriteString(const QString& secao, const QString& chave, const QString& valor) {
    TSecao* s = const_cast<TSecao*>(Achar(secao));
    if (!s) {
        secoes_.append(TSecao{secao, {}});
        s = &secoes_.last();
    }
    for (TChave& c : s->chaves)
        if (c.nome.compare(chave, Qt::CaseInsensitive) == 0) {
            c.valor = valor;
            return;
        }
    s->chaves.append(TChave{chave, valor});
}

QString TIniCFe::Texto() const {
    QString texto;
    for (const TSecao& s : secoes_) {
        texto += u'[' + s.nome + QLatin1String("]\r\n");
        for (const TChave& c : s.chaves)
            texto += c.nome + u'=' + c.valor + QLatin1String("\r\n");
    }
    return texto;
}

QString ValorIni(double valor) {
    QString texto = FormatarDecimal(valor, 4);
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.')) texto.chop(1);
    }
    if (texto == QLatin1String("-0")) texto = QStringLiteral("0");
    return texto.replace(u'.', u',');
}

QString FloatIni(double valor) {
    return QString::number(valor, 'g', 15).replace(u'.', u',');
}

QString DataHoraIni(const QDateTime& dataHora) {
    if (!dataHora.isValid() || DataZero(dataHora.date())) return QString();
    return dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

double NumeroIni(const QString& texto) {
    return LerDecimalTolerante(texto, 0);
}

int InteiroIni(const QString& texto, int padrao) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

bool HoraDeIni(const QString& texto, QTime& hora) {
    const QString t = texto.trimmed();
    for (const char* formato : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime h = QTime::fromString(t, QLatin1String(formato));
        if (h.isValid()) {
            hora = h;
            return true;
        }
    }
    return false;
}

bool DataHoraDeIni(const QString& texto, QDateTime& dataHora, bool& comHora) {
    static const QRegularExpression forma(QStringLiteral(
        R"(^\s*(?:(\d{1,2})/(\d{1,2})/(\d{4})|(\d{4})-(\d{2})-(\d{2}))(?:[ T]+(\d{1,2}:\d{2}(?::\d{2})?))?\s*$)"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return false;
    const QDate data = m.captured(1).isEmpty()
                           ? QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                           : QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!data.isValid()) return false;
    QTime hora(0, 0);
    comHora = !m.captured(7).isEmpty();
    if (comHora && !HoraDeIni(m.captured(7), hora)) return false;
    dataHora = QDateTime(data, hora, Qt::UTC);
    return true;
}

} // namespace qelt::fiscal::cfe

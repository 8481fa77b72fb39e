/*
 * Holds an INI as an ordered list of sections with ordered entries, and obtains the text it is
 * parsed from. Text goes through CarregarTextoIniNFe, which accepts either the INI itself or a
 * file name, and then LerTexto, which replaces whatever the object held. Lookups are linear and
 * ignore case, and writing uses the same section lookup, so a key differing only in case updates
 * the existing entry. Malformed input leaves by exception.
 */
#include "fiscal/nfe/ini/IniNFe.h"

#include "fiscal/nfe/modelo/ExcecaoNFe.h"
#include "platform/brasil/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

namespace qelt::fiscal::nfe {

void TIniNFe::LerTexto(const QString& texto) {
    secoes_.clear();
    TSecao* atual = nullptr;
    bool repetida = false;
    QString t = texto;
    // CR LF is replaced before the lone CR; otherwise one break would count as two lines and the
    // line numbers in the error message would drift.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList linhas = t.split(u'\n');
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const QString linha = linhas[n].trimmed();
        if (linha.isEmpty() || linha.startsWith(u';')) continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            const QString nome = linha.mid(1, linha.size() - 2).trimmed();
            repetida = Secao(nome) != nullptr;
            if (!repetida) {
                secoes_.push_back({nome, {}});
                // push_back may move the sections, so the pointer is taken again after it. A
                // repeated header adds nothing and leaves the pointer valid, while repetida makes
                // the lines below it be skipped.
                atual = &secoes_.back();
            }
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        // "vNF3251,92" lost its "=": read as absent, the value would become 0
        if (atual && igual <= 0)
            throw EVizeNFeException(QStringLiteral("Linha %1 do INI, seção [%2], não é chave=valor: \"%3\"")
                                        .arg(n + 1)
                                        .arg(atual->nome, linha.left(60)));
        if (!atual || repetida) continue;
        const QString chave = linha.left(igual).trimmed();
        bool existe = false;
        for (const TEntrada& e : atual->entradas)
            if (e.chave.compare(chave, Qt::CaseInsensitive) == 0) existe = true;
        // Only the first "=" separates: "a=b=c" gives key "a" and value "b=c".
        if (!existe) atual->entradas.push_back({chave, linha.mid(igual + 1).trimmed()});
    }
}

const TIniNFe::TSecao* TIniNFe::Secao(const QString& nome) const {
    for (const TSecao& s : secoes_)
        if (s.nome.compare(nome, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

bool TIniNFe::SectionExists(const QString& secao) const {
    return Secao(secao) != nullptr;
}

std::optional<QString> TIniNFe::Valor(const QString& secao, const QString& chave) const {
    const TSecao* s = Secao(secao);
    if (!s) return std::nullopt;
    for (const TEntrada& e : s->entradas)
        if (e.chave.compare(chave, Qt::CaseInsensitive) == 0) return e.valor;
    return std::nullopt;
}

void TIniNFe::Escrever(const QString& secao, const QString& chave, const QString& valor) {
    // Dropping const is valid here because this method is not const, so the section found belongs
    // to a modifiable object.
    auto* s = const_cast<TSecao*>(Secao(secao));
    if (!s) {
        secoes_.push_back({secao, {}});
        s = &secoes_.back();
    }
    for (TEntrada& e : s->entradas)
        if (e.chave.compare(chave, Qt::CaseInsensitive) == 0) {
            e.valor = valor;
            return;
        }
    s->entradas.push_back({chave, valor});
}

QString TIniNFe::Texto() const {
    QString r;
    for (const TSecao& s : secoes_) {
        r += u'[' + s.nome + QStringLiteral("]\r\n");
        for (const TEntrada& e : s.entradas) {
            // a value is one line: a break inside it (the additional information's) would end
            // the key for every reader, so it goes as the note's own line-break mark, which is
            // what the XML carries for it anyway
            QString valor = e.valor;
            // The pair goes first, so that CR LF becomes one mark and not two. Only the copy
            // changes; the stored value keeps its breaks.
            valor.replace(QStringLiteral("\r\n"), QStringLiteral("|"))
                .replace(u'\r', u'|')
                .replace(u'\n', u'|');
            r += e.chave + u'=' + valor + QStringLiteral("\r\n");
        }
    }
    return r;
}

namespace {

bool HexIni(QChar c) {
    return c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
}

QString TrocarEscapesIni(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // Turns a backslash, an x and two hex digits into the one character of that Windows-1252
        // byte: "\xE7" becomes "ç". The bound i + 3 keeps the digits inside the text, and an
        // incomplete sequence is copied unchanged.
        if (texto[i] == u'\\' && i + 3 < texto.size() && (texto[i + 1] == u'x' || texto[i + 1] == u'X') &&
            HexIni(texto[i + 2]) && HexIni(texto[i + 3])) {
            const char byte = char(texto.mid(i + 2, 2).toInt(nullptr, 16));
            r += br::DecodificarWindows1252(QByteArray(1, byte));
            // Three here plus the loop's own step pass over the four characters of the sequence.
            i += 3;
            continue;
        }
        r += texto[i];
    }
    return r;
}

// The note travels in Windows-1252: a letter outside it would become "?" unseen.
void ExigirWindows1252(const QString& texto) {
    QString secao;
    const QStringList linhas = texto.split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.startsWith(u'[') && linha.endsWith(u']')) secao = linha.mid(1, linha.size() - 2);
        for (qsizetype j = 0; j < linha.size(); ++j) {
            // A character outside the basic plane takes two QChars; both are tested together so
            // that the message shows it whole.
            const qsizetype tamanho = linha[j].isHighSurrogate() && j + 1 < linha.size() ? 2 : 1;
            const QString letra = linha.mid(j, tamanho);
            // A letter passes when encoding and decoding give it back. "?" is accepted at once,
            // being also what a failed letter turns into.
            if (letra == u"?" || br::DecodificarWindows1252(br::CodificarWindows1252(letra)) == letra)
                continue;
            const QString chave = linha.section(u'=', 0, 0).trimmed();
            throw EVizeNFeException(
                QStringLiteral("Caractere \"%1\" fora do Windows-1252 em [%2] %3 (linha %4)")
                    .arg(letra, secao, chave)
                    .arg(i + 1));
        }
    }
}

} // namespace

QString CarregarTextoIniNFe(const QString& AIniString) {
    // Anything holding "[", "]" and "=" is taken as the INI itself, so a file name with these
    // three characters is never opened.
    if (AIniString.contains(u'[') && AIniString.contains(u']') && AIniString.contains(u'=')) {
        const QString texto = TrocarEscapesIni(AIniString);
        ExigirWindows1252(texto);
        return texto;
    }
    // Markup and text longer than 254 characters are refused before being tried as a file name.
    if (AIniString.isEmpty() || (AIniString.contains(u'<') && AIniString.contains(u'>')) ||
        AIniString.size() > 254)
        throw EVizeNFeException(QStringLiteral("String INI informada não é válida."));
    QFile f(AIniString);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        throw EVizeNFeException(QStringLiteral("Arquivo: %1 não encontrado.").arg(AIniString));
    const QByteArray bytes = f.readAll();
    // A byte order mark decides the encoding; without one the bytes are read as Windows-1252. The
    // mark must not stay in the text, or the first line would no longer start with "[" and its
    // section would be lost.
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder dec(*bom);
        QString t = dec(bytes);
        if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
        return t;
    }
    return br::DecodificarWindows1252(bytes);
}

} // namespace qelt::fiscal::nfe

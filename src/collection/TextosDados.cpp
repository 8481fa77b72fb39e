#include "collection/TextosDados.h"

#include "collection/BoletoTipos.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <deque>
#include <map>
#include <memory>

namespace qelt::collection::TextosDados {

struct TTabelasDados::TDados {
    std::deque<QByteArray> textos; // the rows' texts point into these
    std::map<QString, std::vector<TCodigoTexto>> tabelas;
};

namespace {

struct TBruta {
    QString base;
    std::vector<std::pair<int, QByteArray>> linhas; // text "-": dropped from the base
};

using TBrutas = std::map<QString, std::map<QString, TBruta>>; // folder, table

const TBrutas& Brutas();

std::vector<std::pair<int, QByteArray>> Resolver(const TBrutas& brutas, const QString& pasta,
                                                 const QString& nome, int profundidade = 0) {
    const auto p = brutas.find(pasta);
    const auto t = p == brutas.end() ? std::map<QString, TBruta>::const_iterator() : p->second.find(nome);
    if (p == brutas.end() || t == p->second.end() || profundidade > 8)
        throw EVizeBoleto(QStringLiteral("Tabela \"%1\" do banco \"%2\" não declarada").arg(nome, pasta));
    const TBruta& bruta = t->second;
    if (bruta.base.isEmpty()) return bruta.linhas;
    const QString outra = bruta.base.contains(u':') ? bruta.base.section(u':', 0, 0) : pasta;
    std::vector<std::pair<int, QByteArray>> linhas =
        Resolver(brutas, outra, bruta.base.section(u':', -1), profundidade + 1);
    for (const auto& [codigo, texto] : bruta.linhas) {
        const auto it =
            std::find_if(linhas.begin(), linhas.end(), [c = codigo](const auto& l) { return l.first == c; });
        if (texto == "-") {
            if (it != linhas.end()) linhas.erase(it);
        } else if (it != linhas.end()) {
            it->second = texto;
        } else {
            linhas.emplace_back(codigo, texto);
        }
    }
    return linhas;
}

// "\\n", "\\r" and "\\t" stand for the control characters a text may hold; any other
// backslash is the character itself.
QByteArray SemEscapes(const QByteArray& texto) {
    if (!texto.contains('\\')) return texto;
    QByteArray limpo;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char c = texto[i], proximo = i + 1 < texto.size() ? texto[i + 1] : '\0';
        if (c == '\\' && (proximo == 'n' || proximo == 'r' || proximo == 't')) {
            limpo += proximo == 'n' ? '\n' : (proximo == 'r' ? '\r' : '\t');
            ++i;
        } else {
            limpo += c;
        }
    }
    return limpo;
}

std::map<QString, TBruta> Ler(const QByteArray& texto, const QString& origem) {
    std::map<QString, TBruta> tabelas;
    TBruta* aberta = nullptr;
    const QList<QByteArray> linhas = texto.split('\n');
    for (int n = 0; n < linhas.size(); ++n) {
        const QByteArray& linha = linhas[n];
        if (linha.isEmpty() || linha.startsWith('#')) continue;
        const QList<QByteArray> partes = linha.split('\t');
        if (partes[0] == "tabela" && partes.size() >= 2) {
            aberta = &tabelas[QString::fromUtf8(partes[1])];
            if (partes.size() > 2 && partes[2].startsWith("base="))
                aberta->base = QString::fromUtf8(partes[2].mid(5));
            continue;
        }
        bool numero = false;
        const int codigo = partes[0].toInt(&numero);
        if (!aberta || !numero || partes.size() != 2)
            throw EVizeBoleto(QStringLiteral("Linha inválida em %1, linha %2").arg(origem).arg(n + 1));
        aberta->linhas.emplace_back(codigo, SemEscapes(partes[1]));
    }
    return tabelas;
}

const TBrutas& Brutas() {
    static const TBrutas brutas = [] {
        TBrutas lidas;
        QDirIterator it(QStringLiteral(":/cnab"), {QStringLiteral("textos.tsv")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly))
                throw EVizeBoleto(QStringLiteral("Não foi possível ler %1").arg(caminho));
            lidas[caminho.section(u'/', -2, -2)] = Ler(arquivo.readAll(), caminho);
        }
        return lidas;
    }();
    return brutas;
}

void Montar(TTabelasDados::TDados& d, const TBrutas& brutas, const QString& pasta) {
    for (const auto& [nome, bruta] : brutas.at(pasta)) {
        std::vector<TCodigoTexto>& tabela = d.tabelas[nome];
        for (const auto& [codigo, texto] : Resolver(brutas, pasta, nome))
            tabela.push_back({codigo, d.textos.emplace_back(texto).constData()});
    }
}

} // namespace

TTabelasDados::TTabelasDados(const QByteArray& texto, const QString& pasta, const QString& origem)
    : d(std::make_shared<TDados>()) {
    TBrutas brutas = Brutas();
    brutas[pasta] = Ler(texto, origem);
    Montar(*d, brutas, pasta);
}

const std::vector<TCodigoTexto>* TTabelasDados::Tabela(const QString& nome) const {
    const auto it = d->tabelas.find(nome);
    return it == d->tabelas.end() ? nullptr : &it->second;
}

const std::vector<TCodigoTexto>& Textos(QStringView pasta, QStringView tabela) {
    static const std::map<QString, TTabelasDados::TDados> montadas = [] {
        std::map<QString, TTabelasDados::TDados> m;
        for (const auto& [pasta, tabelas] : Brutas())
            Montar(m[pasta], Brutas(), pasta);
        return m;
    }();
    const auto p = montadas.find(pasta.toString());
    if (p != montadas.end()) {
        const auto t = p->second.tabelas.find(tabela.toString());
        if (t != p->second.tabelas.end()) return t->second;
    }
    throw EVizeBoleto(QStringLiteral("Tabela \"%1\" do banco \"%2\" não declarada").arg(tabela, pasta));
}

const char* Texto(const std::vector<TCodigoTexto>& tabela, int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return linha.texto;
    return nullptr;
}

} // namespace qelt::collection::TextosDados

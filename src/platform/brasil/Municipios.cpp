/*
 * Loads the municipality rows once, at construction, and answers lookups from memory. Text is
 * parsed and checked as a whole before its rows are added, shipped rows first so that the extra
 * file's rows can replace them. Three containers share one index: the row, its comparison key and
 * the position stored under its code. Code lookups go through the hash, while name and state
 * lookups scan the rows in order.
 */
#include "platform/brasil/Municipios.h"
#include "platform/Exception.h"
#include "platform/brasil/Texto.h"
#include <QFile>

namespace qelt::br {

QString ChaveNomeMunicipio(const QString& nome) {
    return RemoverAcentos(nome.trimmed()).toUpper();
}

// The first bad line rejects the whole text, so the caller never gets a partial table.
std::vector<TMunicipio> TMunicipios::LerTabela(const QByteArray& texto, const QString& origem) {
    std::vector<TMunicipio> itens;
    const QList<QByteArray> linhas = texto.split('\n');
    for (qsizetype n = 1; n < linhas.size(); ++n) { // line 0 is the header
        const QString linha = QString::fromUtf8(linhas[n]).remove(u'\r');
        if (linha.trimmed().isEmpty()) continue;
        const QStringList campos = linha.split(u'\t');
        bool okCodigo = false, okUF = false;
        TMunicipio m;
        // With any other field count both flags stay false, and the check below rejects the line.
        if (campos.size() == 5) {
            m.Codigo = campos[0].trimmed().toInt(&okCodigo);
            m.CodigoUF = campos[1].trimmed().toInt(&okUF);
            m.UF = campos[2].trimmed();
            m.Estado = campos[3].trimmed();
            m.Nome = campos[4].trimmed();
        }
        // The first two digits of the code must be the state code: 3550308 / 100000 = 35 goes with
        // CodigoUF 35.
        if (!okCodigo || !okUF || m.Codigo < 1000000 || m.Codigo > 9999999 ||
            m.Codigo / 100000 != m.CodigoUF || m.UF.size() != 2 || m.Nome.isEmpty())
            throw Exception(
                QStringLiteral("Linha %1 inválida na tabela de municípios %2").arg(n + 1).arg(origem));
        itens.push_back(std::move(m));
    }
    return itens;
}

TMunicipios::TMunicipios(const QString& arquivoExtra) {
    QFile embutida(QStringLiteral(":/brasil/ibge-municipios.tsv"));
    if (!embutida.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Tabela de municípios do IBGE não encontrada"));
    for (auto& m : LerTabela(embutida.readAll(), embutida.fileName()))
        Incluir(std::move(m));
    // A missing extra file is not an error; the shipped table stands alone.
    if (arquivoExtra.isEmpty() || !QFile::exists(arquivoExtra)) return;
    QFile extra(arquivoExtra);
    if (!extra.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Erro ao ler o arquivo de municípios %1").arg(arquivoExtra));
    for (auto& m : LerTabela(extra.readAll(), arquivoExtra))
        Incluir(std::move(m));
}

void TMunicipios::Incluir(TMunicipio m) {
    const auto existente = porCodigo_.constFind(m.Codigo);
    if (existente != porCodigo_.cend()) {
        // The key is computed before m is moved from, and the row keeps its position, so
        // porCodigo_ stays right.
        chaves_[*existente] = ChaveNomeMunicipio(m.Nome);
        itens_[*existente] = std::move(m);
        return;
    }
    porCodigo_.insert(m.Codigo, itens_.size());
    chaves_.push_back(ChaveNomeMunicipio(m.Nome));
    itens_.push_back(std::move(m));
}

// The pointer leads into itens_ and is valid only while this object lives; an unknown code gives
// nullptr.
const TMunicipio* TMunicipios::BuscarPorCodigo(int codigo) const {
    const auto i = porCodigo_.constFind(codigo);
    return i == porCodigo_.cend() ? nullptr : &itens_[*i];
}

std::vector<const TMunicipio*> TMunicipios::BuscarPorNome(const QString& nome, const QString& uf) const {
    std::vector<const TMunicipio*> achados;
    const QString chave = ChaveNomeMunicipio(nome);
    // A blank name finds nothing. Municipalities of different states can share a name, hence a
    // list as the result.
    if (chave.isEmpty()) return achados;
    for (std::size_t i = 0; i < itens_.size(); ++i) {
        const auto& m = itens_[i];
        if (chaves_[i] == chave && (uf.isEmpty() || m.UF.compare(uf.trimmed(), Qt::CaseInsensitive) == 0))
            achados.push_back(&m);
    }
    return achados;
}

std::vector<const TMunicipio*> TMunicipios::BuscarPorUF(const QString& uf) const {
    std::vector<const TMunicipio*> achados;
    for (const auto& m : itens_) {
        if (m.UF.compare(uf.trimmed(), Qt::CaseInsensitive) == 0) achados.push_back(&m);
    }
    return achados;
}

} // namespace qelt::br

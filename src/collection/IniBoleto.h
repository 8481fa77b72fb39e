#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qelt::collection {

// INI text held in memory, in the order it was read or written: sections and keys match
// without regard to case; a key written again keeps its place.
class TIniBoleto {
public:
    void LerTexto(const QString& texto);
    QString Texto() const;

    bool SectionExists(const QString& secao) const;
    bool ValueExists(const QString& secao, const QString& chave) const;
    std::optional<QString> Valor(const QString& secao, const QString& chave) const;
    QString ReadString(const QString& secao, const QString& chave, const QString& def) const;
    void WriteString(const QString& secao, const QString& chave, const QString& valor);

private:
    struct TEntrada {
        QString chave, valor;
    };
    struct TSecao {
        QString nome;
        std::vector<TEntrada> entradas;
    };
    const TSecao* Secao(const QString& nome) const;
    std::vector<TSecao> secoes_;
};

} // namespace qelt::collection

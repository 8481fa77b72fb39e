#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace qelt::fiscal::nfe {

// In-memory INI text of the note exchange format. Reading: names compare without regard to
// case, a repeated section header and a repeated key are ignored (the first one counts), a
// line of a section that is not key=value is refused. Writing keeps first-write order and
// replaces a key written again in place.
class TIniNFe {
public:
    void LerTexto(const QString& texto);
    bool SectionExists(const QString& secao) const;
    std::optional<QString> Valor(const QString& secao, const QString& chave) const;
    void Escrever(const QString& secao, const QString& chave, const QString& valor);
    // Sections with their keys, CR LF after every line, no empty lines.
    QString Texto() const;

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

// The INI text of AIniString: the text itself, or the file it names (see the reader).
QString CarregarTextoIniNFe(const QString& AIniString);

} // namespace qelt::fiscal::nfe

#pragma once
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/campos/CampoNFe.h"

#include <QHash>

namespace qelt::fiscal::nfe {

// The typed readers of the element the tag reader holds (TLeitor::Grupo), by tag text and
// without a document tree: names compared without regard to case, attributes allowed.
class TLeituraXmlNFe : public TLeituraCamposNFe {
public:
    explicit TLeituraXmlNFe(const TLeitor& leitor) : Leitor(leitor) {}

    QString Str(const QString& tag) const override;
    QString Esp(const QString& tag) const override;
    // The note's numbers have no sign; an absent or empty field reads as 0.
    int Int(const QString& tag) const override;
    double Dec(const QString& tag) const override;
    QDateTime Dat(const QString& tag) const override;
    // The note's times keep the offset written with them, so the note is written back as it came.
    QDateTime DatHor(const QString& tag) const override;
    QDateTime Hor(const QString& tag) const override;

    [[noreturn]] static void NumeroInvalido(const QString& tag, const QString& conteudo);

    // Whether the current group holds an element of that name, empty ones (<cEAN/>) too.
    bool Presente(const QString& tag) const;

private:
    const TLeitor& Leitor;
    // Where each tag name (upper case) first opens without attributes and first closes in
    // the current group, 1-based and 0 when absent; built once per group, since most
    // groups are read field after field.
    struct TPosicoesTag {
        qsizetype abre = 0;
        qsizetype fecha = 0;
        bool vazia = false; // written as <tag/>
    };
    mutable QString chaveGrupo_;
    mutable QHash<QString, TPosicoesTag> tags_;
    void IndexarGrupo() const;
    void Indexar() const;
    // The text of the first element of that name in the current group.
    QString Conteudo(const QString& tag) const;
};

} // namespace qelt::fiscal::nfe

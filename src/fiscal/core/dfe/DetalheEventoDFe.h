#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace qelt::fiscal {

class TVizeXmlWriter;
class TVizeXmlNode;

// The alert of a list longer than the layout allows.
QString AlertaMaximoOcorrencias(int maximo);

// One row of a kind's detail table, with identifier, type, sizes and occurrence: a plain
// field, or (by `linha`) one of the model's groups with rules of their own. A null
// `condicao` writes the row always.
template <class TLinha, class TValor, class TCondicao> struct TCampoDetalheDFe {
    TLinha linha;
    const char* id;
    const char* tag;
    TpcnTipoCampo tipo;
    int min;
    int max;
    int oc; // 1 required, 0 optional
    const char* descricao;
    TValor valor;
    TCondicao condicao;
};

// What the writers of every model's event details share: a field with its layout data, and
// the alerts of a wrong value and of a list too long.
class TEscritorDetalheDFe {
public:
    explicit TEscritorDetalheDFe(TVizeXmlWriter& w) : escritor_(w) {}

protected:
    std::unique_ptr<TVizeXmlNode> Campo(const char* id, const char* tag, TpcnTipoCampo tipo, int min, int max,
                                        int oc, const char* descricao, const QVariant& valor);
    // A table row as a plain field of that value.
    template <class TCampo>
    std::unique_ptr<TVizeXmlNode> CampoDaLinha(const TCampo& c, const QVariant& valor) {
        return Campo(c.id, c.tag, c.tipo, c.min, c.max, c.oc, c.descricao, valor);
    }
    // descEvento, the first child of every kind's detail.
    std::unique_ptr<TVizeXmlNode> Descricao(const char* id, const QString& desc) {
        return Campo(id, "descEvento", tcStr, 4, 60, 1, "", desc);
    }
    void Invalido(const char* id, const char* tag, const char* descricao);
    void Limite(int quantidade, int maximo, const char* tag);

private:
    TVizeXmlWriter& escritor_;
};

} // namespace qelt::fiscal

#pragma once
#include "core/ContextoAplicacao.h"
#include <QWidget>

class QComboBox;

namespace qelt::reports {

// Three boxes on the same product: code, reference and description. Choosing in one
// moves the other two; the report reads the description box's key.
class TSeletorProduto : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TSeletorProduto(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QComboBox* cbCodigo;
    QComboBox* cbRef;
    QComboBox* cbProduto;

    int Chave() const;
    void Escolhe(int chave);

private:
    bool movendo_ = false;
};

} // namespace qelt::reports

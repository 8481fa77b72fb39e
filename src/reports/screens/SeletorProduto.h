#pragma once
#include <QWidget>

class QComboBox;

namespace qelt::reports {

// Three boxes on the same product: code, reference and description. Choosing in one
// moves the other two; the report reads the description box's key.
class TSeletorProduto : public QWidget {
    Q_OBJECT
public:
    explicit TSeletorProduto(QWidget* parent = nullptr);

    QComboBox* cbCodigo;
    QComboBox* cbRef;
    QComboBox* cbProduto;

    int Chave() const;
    void Escolhe(int chave);

private:
    bool movendo_ = false;
};

} // namespace qelt::reports

#pragma once
#include <QList>
#include <QString>

namespace qelt::core {

// The bar code a checkout scale prints, an EAN-13 of the shop's own use, by the settings'
// model (VENDAS_PARAMETROS.MODELO_BALANCA). One table of named fields that the settings tab
// shows, the product register fills (the product's 7-character scale code) and the sale reads.
struct TCampoEtiqueta {
    QChar Simbolo;  // as the settings tab draws it
    int Inicio = 0; // 0-based
    int Tamanho = 0;
    QString Nome;
};

struct TLayoutEtiqueta {
    int Modelo = 0;
    int DigitosProduto = 0; // of the item code inside the product's scale code
    bool Preco = false;     // the value is the price in cents; otherwise the weight in grams
    QList<TCampoEtiqueta> Campos;
    // The weight or price field ("P" or "V"); everything before it is the product's scale code.
    TCampoEtiqueta Valor() const;
};

// The layout of a model (1 to 4); Modelo 0 for any other.
TLayoutEtiqueta LayoutEtiqueta(int modelo);
// "2 CCCC 00 PPPPP D" with the legend, for the settings tab; the prefix as set (empty: "2").
QString DescreveLayoutEtiqueta(int modelo, const QString& prefixo);

// The EAN-13 check digit of 12 digits: odd positions weigh 1, even ones 3; the digit takes the
// sum up to the next multiple of 10.
int DigitoEAN13(const QString& doze);

// A label read by its layout: the product's scale code (the characters before the value) and
// the value (grams or cents).
struct TEtiquetaLida {
    bool Valida = false;
    QString Produto;
    int Valor = 0;
    QString Erro; // why it is no label of the layout, for the operator
};
TEtiquetaLida LeEtiqueta(const QString& codigo, int modelo);

} // namespace qelt::core

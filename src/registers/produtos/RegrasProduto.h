#pragma once
#include "platform/brasil/Texto.h"
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The product register's arithmetic and codes, free of the database and the screen.
namespace qelt::registers {

// x to two decimals, halves away from zero.
double R(double x);

// The five price columns of a product as the price page edits them.
struct TPrecos {
    double PR_CUSTO = 0;   // purchase price
    double PERC_CUSTO = 0; // cost percentage over the purchase price
    double PR_CUSTO2 = 0;  // cost price
    double MARGEM = 0;     // profit margin over the cost price (four decimals kept)
    double PR_VENDA = 0;   // sale price
    // The sale price was typed by hand while editing: a change of cost keeps it and moves the
    // margin instead; only a margin typed afterwards sets a new price.
    bool VendaDigitada = false;
};

// The cost price derived from the purchase price and the cost percentage.
double CustoFinal(double prCusto, double percCusto);

// What leaving each price edit recomputes.
void SaiuPrecoCompra(TPrecos& p);
void SaiuPercentualCusto(TPrecos& p);
void SaiuPrecoCusto(TPrecos& p);
void SaiuMargem(TPrecos& p);
void SaiuPrecoVenda(TPrecos& p);
// The term price from the sale price and the company's increase (percent; 0 or less: none).
double PrecoPrazo(double prVenda, double acrescimoPrazo);

// EAN-13 check digit of 12 digits (weights 1 and 3 from the left).
int DigitoEAN13(const QString& doze);
// The internal bar code of a product without one: "777", the code in nine digits, check digit.
QString CodigoBarrasInterno(int codigo);

// The scale code: either the code or the message that refuses it.
struct TCodigoBalanca {
    QString Codigo;
    QString Erro;
};
// Item digits of a scale model: 1 -> 4, 2 -> 6, 3 and 4 -> 5; 0 for any other model.
int DigitosBalanca(int modelo);
// Builds the code from the settings' model and prefix and the source number. A model
// without a code length builds nothing (empty code, no message).
TCodigoBalanca CodigoBalanca(int modelo, const QString& prefixo, qint64 numero);

// The ICMS situation code check: three digits, an origin of Table A and a situation of
// Table B. A character that is no digit raises the conversion error.
bool CSTValido(const QString& cst);
// Origins (Table A) and two-digit ICMS situations (Table B) the check accepts.
const QStringList& OrigensValidas();
const QStringList& SituacoesICMS();
// The texts of the origin choice, index = stored digit.
const QStringList& TextosOrigem();
// The text of the window "Informações ICMS".
QString TextoInformacoesICMS();

// One row of the company's tax presets by situation letter.
struct TPadraoImposto {
    QString CFOP_DENTRO, CFOP_FORA, CST_DENTRO, CST_FORA, CSOSN_DENTRO, CSOSN_FORA, CSTIPI;
    QVariant ALIQ_ICMS_P_DENTRO, ALIQ_ICMS_P_FORA;
};
// The product columns a preset sets, with their values.
QVariantMap CamposDoPadrao(const TPadraoImposto& p);

// Upper case as the register writes it: only the letters a to z change.
using br::MaiusculasAZ;

// The item types of the register, in the order of the choice.
const QStringList& TiposItem();

} // namespace qelt::registers

#pragma once
#include <QString>
#include <QStringView>

// Where a field of a remittance record takes its value when the bank's code does not set it:
// the field's key names a value of the bank, its beneficiary or the title. Texts come as they
// are (the record cuts them to the field); documents, agency, account and CEP as their digits;
// dates as "ddmmyy" or "ddmmyyyy" by the field's width (zeros for no date); amounts with two
// decimals at the field's width.
//
// Keys: banco, banco.nome; cedente.nome, cedente.documento, cedente.codigo, cedente.convenio,
// agencia, agencia.dv, conta, conta.dv, agencia_conta.dv; titulo.numero_documento,
// titulo.seu_numero, titulo.carteira, titulo.vencimento, titulo.emissao,
// titulo.valor, titulo.abatimento, titulo.iof, titulo.aceite (A or N), desconto.valor,
// desconto.data (none without a discount); sacado.nome, sacado.documento,
// sacado.logradouro, sacado.numero, sacado.complemento, sacado.bairro, sacado.cep,
// sacado.cidade, sacado.uf, sacado.email; avalista.nome, avalista.documento.
namespace qelt::collection {

class TVizeBancoClass;
class TVizeTitulo;
struct TCampoCNAB;

class TFontesCNAB {
public:
    // titulo: null for a file's header and trailer (the title's keys then have no value).
    TFontesCNAB(const TVizeBancoClass& banco, const TVizeTitulo* titulo) : fBanco(banco), fTitulo(titulo) {}

    // The source of that key, or -1 when the key names none.
    static int Indice(QStringView chave);
    // The value of the source for the field; raises when it is a title's and there is none.
    QString Valor(int fonte, const TCampoCNAB& campo) const;

private:
    const TVizeBancoClass& fBanco;
    const TVizeTitulo* fTitulo;
};

} // namespace qelt::collection

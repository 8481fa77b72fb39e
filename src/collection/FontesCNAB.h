#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// Where a field of a remittance record takes its value when the bank's code does not set it:
// the field's key names a value of the bank, its beneficiary or the title. Texts come as they
// are (the record cuts them to the field); documents, agency, account and CEP as their digits;
// dates as "ddmmyy" or "ddmmyyyy" by the field's width (zeros for no date); amounts with two
// decimals at the field's width; numbers and codes zero-filled to the field's width.
//
// Keys: banco, banco.nome; arquivo.data, arquivo.hora ("HHmmss"; both of AgoraBoleto),
// arquivo.versao, lote.versao, arquivo.densidade, remessa.numero (none unless given);
// remessa.data (the boleto's DataArquivo, else today), arquivo.data_aaaammdd (today as
// "yyyyMMdd"), movimento.parametro, cedente.transmissao, cedente.modalidade; agencia.ultimos,
// conta.ultimos (the last characters of the agency and account, as many as the field holds);
// credito.data (the boleto's DataCreditoLanc);
// arquivo.ambiente (REMESSA-TESTE in homologation, else REMESSA-PRODUCAO);
// cedente.nome, cedente.nome.maiusculas (capitals without accents), cedente.documento,
// cedente.tipo_inscricao (1 CPF, 2 CNPJ), cedente.inscricao (CodigoInscricaoCedente), cedente.codigo,
// cedente.convenio, agencia, agencia.dv, conta, conta.dv, agencia_conta.dv; titulo.numero_documento,
// titulo.seu_numero, titulo.carteira, titulo.vencimento, titulo.emissao,
// titulo.valor, titulo.abatimento, titulo.iof, titulo.aceite (A or N), desconto.valor,
// desconto.data (none without a discount); sacado.nome, sacado.documento,
// sacado.logradouro, sacado.numero, sacado.complemento, sacado.bairro, sacado.cep,
// sacado.cidade, sacado.uf, sacado.email; avalista.nome, avalista.documento,
// avalista.logradouro, avalista.numero, avalista.complemento, avalista.bairro, avalista.cep,
// avalista.cidade, avalista.uf.
namespace qelt::collection {

class TVizeBancoClass;
class TVizeTitulo;
struct TCampoCNAB;

class TFontesCNAB {
public:
    // titulo: null for a file's header and trailer (the title's keys then have no value);
    // numeroRemessa: the file's number, for the records that carry it.
    TFontesCNAB(const TVizeBancoClass& banco, const TVizeTitulo* titulo,
                std::optional<int> numeroRemessa = {})
        : fBanco(banco), fTitulo(titulo), fNumeroRemessa(numeroRemessa) {}

    // The source of that key, or -1 when the key names none.
    static int Indice(QStringView chave);
    // The value of the source for the field; raises when it is a title's and there is none, or
    // the remittance's number and none was given.
    QString Valor(int fonte, const TCampoCNAB& campo) const;

private:
    const TVizeBancoClass& fBanco;
    const TVizeTitulo* fTitulo;
    std::optional<int> fNumeroRemessa;
};

} // namespace qelt::collection

// Banrisul: the CNAB 400 and CNAB 240 returns through the common readers.
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Supplies the Banrisul steps of reading a return file, with field positions looked up by layout
// and field name. For CNAB 400 it checks the header against the beneficiary and collects the
// motives of each detail line. For CNAB 240 it checks the bank, hands the lines to the common
// reader and provides the overrides that pick out the title's numbers and payer. Those number
// overrides return views into the line, so the line must outlive them.
void TVizeBanrisul::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto ler = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).trimmed().toString();
    };
    const QString nome = ler(u"cedente.nome");
    QString agencia = ler(u"agencia");
    QString conta = ler(u"conta");
    // Twelve digits in all mean the other split of the same header: a short agency, padded to 4,
    // and a long account.
    if (OnlyNumber(agencia + conta).size() == 12) {
        agencia = PadLeft(ler(u"agencia.curta"), 4, u'0');
        conta = ler(u"conta.longa");
    }
    boleto.NumeroArquivo = StrToIntDef(ler(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(ler(u"arquivo.data"));
    // The file's account is compared with CodigoCedente, not with the account field. Throwing
    // here, before the assignments below, leaves the beneficiary as it was.
    if (!boleto.LeCedenteRetorno &&
        (agencia != OnlyNumber(c.Agencia()) || conta != OnlyNumber(c.CodigoCedente)))
        throw qelt::Exception(u"Agência\\Conta do arquivo inválido"_s);
    // From here the beneficiary takes the file's identity, even when it matched; tax number,
    // agreement and check digits are emptied.
    c.Nome = nome;
    c.SetCNPJCPF(QString());
    c.Convenio.clear();
    c.SetAgencia(agencia);
    c.AgenciaDigito.clear();
    c.SetConta(conta);
    c.ContaDigito.clear();
}

// Motives are kept for occurrences 3, 16 and 18 alone. The title's occurrence type must be set
// before the call, since it selects the motive's text.
void TVizeBanrisul::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    const int ocorrencia = StrToIntDef(Ler(ALinha, u"Retorno400", u"ocorrencia"), 0);
    if (ocorrencia != 3 && ocorrencia != 16 && ocorrencia != 18) return;
    // Only a blank motive is none: "00" is one.
    const int motivos = Posicao(u"Retorno400", u"motivos").pos;
    // Five slots of two characters each. A blank slot is skipped, not taken as the end, so a
    // motive after a gap is still read.
    for (int i = 0; i < 5; ++i) {
        const QString codigo = Copy(ALinha, motivos + 2 * i, 2);
        if (codigo.isEmpty() || codigo == u"  ") continue;
        AdicionarMotivo(*ATitulo, codigo,
                        CodMotivoRejeicaoToDescricao(ATitulo->OcorrenciaOriginal.Tipo, codigo.trimmed()));
    }
}

void TVizeBanrisul::LerRetorno240(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString banco = fpNome.toUpper();
    // value(0) gives an empty string for an empty list. The test stays outside the try so that its
    // message is not replaced by the general one below.
    if (StrToIntDef(Ler(ARetorno.value(0), u"RetornoHeader240", u"banco"), -1) != fpNumero)
        throw qelt::Exception(u"\""_s + boleto.NomeArqRetorno + u"\" não é um arquivo de retorno do(a) "_s +
                              banco);
    try {
        LerRetorno240Com(ARetorno, LeituraDaTabela240());
    } catch (const qelt::Exception&) {
        throw qelt::Exception(u"Não foi possível realizar a leitura do arquivo de retorno \""_s +
                              boleto.NomeArqRetorno + u"\" do(a) "_s + banco);
    }
}

// The start comes from the layout but the width from fpTamanhoMaximoNossoNum, so changing that
// limit also changes what is read here.
QStringView TVizeBanrisul::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, Posicao(u"RetornoT", u"titulo.nosso_numero").pos, fpTamanhoMaximoNossoNum)
        .trimmed();
}

QStringView TVizeBanrisul::NumeroDocumentoRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.numero_documento").trimmed();
}

// Falls back to the document number when the field is blank; otherwise the field is returned with
// its padding.
QStringView TVizeBanrisul::SeuNumeroRetorno240(const QString& ALinha) {
    const QStringView seuNumero = Ler(ALinha, u"RetornoT", u"titulo.seu_numero");
    return seuNumero.trimmed().isEmpty() ? NumeroDocumentoRetorno240(ALinha) : seuNumero;
}

void TVizeBanrisul::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const auto ler = [&](QStringView chave) { return Ler(ALinha, u"RetornoT", chave).toString(); };
    // "AB" is not a number, so it is mapped by hand through code 999, which both occurrence tables
    // give as in transit.
    if (ler(u"ocorrencia") == u"AB") t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(999);
    const QString pessoa = ler(u"sacado.tipo_inscricao");
    t.Sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    // The person kind read above decides which field holds the document, so it has to be set
    // first.
    t.Sacado.CNPJCPF = ler(t.Sacado.Pessoa == pJuridica ? u"sacado.cnpj"
                           : t.Sacado.Pessoa == pFisica ? u"sacado.cpf"
                                                        : u"sacado.documento");
    t.Sacado.NomeSacado = ler(u"sacado.nome").trimmed();
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
}

} // namespace qelt::collection

// Banco do Nordeste: identity, check digit, bar code, printed fields, code tables and the
// CNAB 400 remittance.
#include "collection/banks/nordeste/BancoNordeste.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/hsbc/BancoHSBC.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoNordeste, cobBancoDoNordeste);

namespace {

const TTabelaOcorrencias& OcorrenciasNordeste() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoAlteracaoUsoCedente, 4},
        {toRetornoLiquidado, 6},
        {toRetornoLiquidadoPorConta, 7},
        {toRetornoLiquidadoEmCartorio, 8},
        {toRetornoBaixaSimples, 9},
        {toRetornoBaixaPorProtesto, 10},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoBaixaAutomatica, 15},
        {toRetornoAcertoDepositaria, 18},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoAcertoControleParticipante, 21},
        {toRetornoAlteracaoSeuNumero, 22},
        {toRetornoRegistroRecusado, 51},
    };
    static const TTabelaOcorrencias tabela({linhas}, {linhas},
                                           {{2, "02-Entrada Confirmada"},
                                            {4, "04-Alteraçao"},
                                            {6, "06-Liquidação normal"},
                                            {7, "07-Pagamento por Conta"},
                                            {8, "08-Liquidação em Cartório"},
                                            {9, "09-Baixa Simples"},
                                            {10, "10-Devolvido/Protestado"},
                                            {11, "11-Titulo em Ser"},
                                            {12, "12-Abatimento Concedido"},
                                            {13, "13-Abatimento Cancelado"},
                                            {14, "14-Vencimento Alterado"},
                                            {15, "15-Baixa Automática"},
                                            {18, "18-Acerto de Depositária"},
                                            {19, "19-Confirmação de Protesto"},
                                            {20, "20-Confirmação de Sustar Protesto"},
                                            {21, "21-Acerto do Controle do Participante"},
                                            {22, "22-Alteração de Seu Número"},
                                            {51, "51-Entrada Rejeitada"}},
                                           2, toRetornoOutrasOcorrencias);
    return tabela;
}

// The bank's error table: column 280 + n - 1 flags error n.
const char* const kErrosNordeste[] = {
    "Falta valor do IOC.",
    "Não permite desconto/ abatimento.",
    "Código do serviço inválido.",
    "Novo vencimento igual/ menor que o da entrada.",
    "Novo vencimento igual ao do Título.",
    "Espécie Documento Inválida.",
    "Espécie Documento Inexistente.",
    "Tipo Operação Inválida.",
    "Tipo Operação Inexistente.",
    "Contrato Proibido para esta Carteira.",
    "Falta Número do Contrato.",
    "Proibido Informar Tipo de Conta.",
    "Tipo de Conta do Contrato Inexistente.",
    "Dígito de Contrato não confere.",
    "Contrato Inexistente.",
    "Data de Emissão Inválida.",
    "Falta Valor do Título.",
    "Vencimento Inválido.",
    "Data Vencimento Anterior a Emissão.",
    "Falta Vencimento Desconto.",
    "Data Desconto Inválida.",
    "Data Desconto Posterior ao Vencimento.",
    "Falta Valor Desconto.",
    "Falta Mora-1-Dia.",
    "Banco/Agência Cobrador Inexistente.",
    "BCO/AGE Cobrador não Cadastrado.",
    "Código Pessoa Inválido.",
    "Falta CEP, Banco e Agência Cobrador.",
    "Falta Nome Sacado.",
    "Falta Endereço.",
    "Falta Cidade.",
    "Falta Estado.",
    "Estado Inválido.",
    "Falta CPF/ CGC do Sacado.",
    "Falta numeração - Bloquete emitido.",
    "Título Pré-Numerado já Existente.",
    "Dígito do Título Não Confere.",
    "Proibido Protestar.",
    "Proibido título pré-numerado p/ Correspondente.",
    "Dígito Cliente/ Contrato com Erro.",
    "Dígito Nosso Número com Erro.",
    "Título Inexistente.",
    "Título Liquidado.",
    "Título Não Pode Ser Baixado.",
    "Valor Nominal Incorreto.",
    "Proibido Taxa – Multa p/ Correspondente.",
    "Falta Tipo de Conta do Contrato.",
    "Tipo de Conta Inexistente.",
    "Dígito Contrato Não Confere.",
    "Dígito do Título Não Confere.",
    "Título Inexistente ou Liquidado.",
    "Valor Abatimento Inválido.",
    "Data Vencimento Inválida.",
    "Estado Inválido.",
    "Falta Tipo de Pessoa P/ Alteração de CGC/ CPF.",
    "CPF/ CGC com Erro.",
    "Data Emissão Inválida.",
    "Data Vencimento Desconto Inválida.",
    "Aceite Inválido para Espécie Documento.",
    "Não Aceite Inválido para Espécie Documento.",
    "Banco/ Agência Cobrador Inválido.",
    "Limite Operacional Não Cadastrado.",
    "Título já em situação de protesto.",
    "Proibido alterar vencimento título descontado.",
    "Proibido informar nosso número p/ cod. carteira.",
    "Falta vencimento desconto-2.",
    "Data desconto-2 inválida.",
    "Data desconto-2 posterior ao vencimento.",
    "Falta valor desconto-2.",
    "Data vencimento desconto-2 inválida.",
    "IOC maior que valor do título.",
    "CEP não pertence ao Estado.",
    "Seu número já existente.",
    "Moeda Inválida para o tipo de Operação.",
    "Moeda inexistente.",
    "Nosso número/ dígito com erro.",
    "Dias vencidos superior ao prazo de devolução.",
};
static_assert(std::size(kErrosNordeste) == 77);

QString ComandoNordeste(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"nordeste", u"ComandoNordeste", tipo, u"01");
}

QString EspecieNordeste(const QString& especie) {
    static const struct {
        const char16_t* sigla;
        const char16_t* codigo;
    } kEspecies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"},
                     {u"CS", u"04"}, {u"ND", u"11"}, {u"DS", u"12"}};
    const QString aparada = especie.trimmed();
    for (const auto& e : kEspecies)
        if (aparada == QStringView(e.sigla)) return QString::fromUtf16(e.codigo);
    return especie;
}

} // namespace

TVizeBancoNordeste::TVizeBancoNordeste(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNumero = 4;
    fpDigito = 3;
    fpNome = u"Banco do Nordeste"_s;
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fSequencia = 1;
}

unsigned TVizeBancoNordeste::VariantesCNAB() const {
    // No CNAB 240 remittance: it would hold headers and trailers only.
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QList<const TDescricaoRegistro*> TVizeBancoNordeste::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"nordeste", u"HeaderNordeste400"),
            &DescricoesDados::Registro(u"nordeste", u"DetalheNordeste400"),
            &DescricoesDados::Registro(u"nordeste", u"TrailerNordeste400")};
}

QString TVizeBancoNordeste::CarteiraToTipoOperacao(const QString& Carteira) {
    if (Carteira == u"01" || Carteira == u"04") return u"21"_s;
    if (Carteira == u"02" || Carteira == u"05") return u"41"_s;
    if (Carteira == u"06") return u"31"_s;
    if (Carteira == u"I") return u"51"_s;
    return Carteira;
}

QString TVizeBancoNordeste::MotivoRejeicaoColuna(int Coluna) {
    if (Coluna < 280 || Coluna > 356) return {};
    const int numero = Coluna - 279;
    return CampoZ(numero, 2) + u'-' + QString::fromUtf8(kErrosNordeste[numero - 1]);
}

QString TVizeBancoNordeste::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.MultiplicadorFinal = 8;
    fpModulo.Documento = ATitulo->NossoNumero();
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoNordeste::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoNordeste::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u" / "_s + c.Conta() + u'-' + c.ContaDigito;
}

QString TVizeBancoNordeste::MontarCampoCarteira(TVizeTitulo* ATitulo) {
    return CarteiraToTipoOperacao(ATitulo->Carteira());
}

QString TVizeBancoNordeste::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString banco = CampoZ(fpNumero, 3);
    const QString fator = FatorVencimentoCodigoBarras(ATitulo->Vencimento());
    const QString valor = CampoValor(ATitulo->ValorDocumento(), 10);
    const QString campoLivre =
        PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + PadLeft(OnlyNumber(c.Conta()), 7, u'0') +
        PadLeft(c.ContaDigito.left(1), 1, u'0') + ATitulo->NossoNumero() +
        CalcularDigitoVerificador(ATitulo) + CarteiraToTipoOperacao(ATitulo->Carteira()) + u"000"_s;
    const QString dv = DigitoGeralCodigoBarras(banco + u'9' + fator + valor + campoLivre);
    return banco + u'9' + dv + fator + valor + campoLivre;
}

const TTabelaOcorrencias* TVizeBancoNordeste::TabelaOcorrencias() const {
    return &OcorrenciasNordeste();
}

QString TVizeBancoNordeste::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return TVizeBancoHSBC::DescricaoMotivo(TipoOcorrencia, CodMotivo);
}

TVizeTipoOcorrencia TVizeBancoNordeste::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"nordeste", u"Nordeste.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

void TVizeBancoNordeste::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"nordeste", u"HeaderNordeste400"));
    registro << OnlyNumber(c.Agencia()) << OnlyNumber(c.Conta()) << c.ContaDigito << c.Nome << fpNumero
             << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoNordeste::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString dv = CalcularDigitoVerificador(ATitulo);
    const QString agencia = CampoZ(StrToInt64Def(OnlyNumber(c.Agencia()), 0), 4);
    const QString conta = CampoZ(StrToInt64Def(OnlyNumber(c.Conta()), 0), 7);
    const QString instrucao1 = t.Instrucao1.trimmed(), instrucao2 = t.Instrucao2.trimmed();
    const QString instrucoes = (instrucao1.isEmpty() && instrucao2.isEmpty())
                                   ? u"0000"_s
                                   : PadLeft(instrucao1, 2, u'0') + PadLeft(instrucao2, 2, u'0');
    const QString tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"99"_s;
    QString carteira;
    if (c.CaracTitulo == tcSimples)
        carteira = c.ResponEmissao == tbBancoEmite ? u"1"_s : u"4"_s;
    else if (c.CaracTitulo == tcVinculada)
        carteira = c.ResponEmissao == tbBancoEmite ? u"2"_s : u"5"_s;
    else
        carteira = u"I"_s;
    const QString diasProtesto = t.DiasDeProtesto() > 0 ? CampoZ(t.DiasDeProtesto(), 2) : u"99"_s;
    double percentualMulta = t.PercentualMulta;
    if (t.MultaValorFixo)
        percentualMulta = t.ValorDocumento() > 0 ? t.PercentualMulta / t.ValorDocumento() * 100 : 0;
    const QString multa = CampoZ(qint64(std::trunc(percentualMulta + 1e-9)), 2);
    const QString mensagem = t.Mensagem.join(u'\n').isEmpty() ? QString() : t.Mensagem.value(0);
    const QString dataDesconto = (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1))
                                     ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                                     : u"000000"_s;

    TRegistroCNAB registro(DescricoesDados::Registro(u"nordeste", u"DetalheNordeste400"));
    registro << agencia << conta << c.ContaDigito.left(1) << multa << t.SeuNumero << t.NossoNumero() << dv
             << CampoValorCurto(t.ValorDesconto, 13) << carteira << ComandoNordeste(t.OcorrenciaOriginal.Tipo)
             << t.NumeroDocumento << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s)
             << CampoValorCurto(t.ValorDocumento(), 13) << EspecieNordeste(t.EspecieDoc)
             << (t.Aceite == atSim ? u"S"_s : u"N"_s) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
             << instrucoes << CampoValorCurto(t.ValorMoraJuros, 13) << dataDesconto
             << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
             << CampoValorCurto(t.ValorAbatimento, 13) << tipoSacado << OnlyNumber(s.CNPJCPF) << s.NomeSacado
             << s.Logradouro + u' ' + s.Numero << s.Complemento << OnlyNumber(s.CEP) << s.Cidade << s.UF
             << mensagem << diasProtesto << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoNordeste::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"nordeste", u"TrailerNordeste400"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.Texto());
}

} // namespace qelt::collection

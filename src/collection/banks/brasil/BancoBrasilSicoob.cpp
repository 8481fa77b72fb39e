// Sicoob through Banco do Brasil: numbering, bar code, CNAB 240 records and return.
#include "collection/banks/brasil/BancoBrasilSicoob.h"
#include "collection/DescricoesDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBrasilSICOOB, cobBancoDoBrasilSICOOB);

namespace {

struct TOcorrencia {
    int codigo;
    TVizeTipoOcorrencia tipo;
    bool soInversa; // only from type to code
    const char* descricao;
};

const TOcorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, false, "02-Confirmação de Entrada de Título"},
    {3, toRetornoComandoRecusado, false, "03-Comando recusado"},
    {5, toRetornoLiquidadoSemRegistro, false, "05-Liquidado sem registro"},
    {6, toRetornoLiquidado, false, "06-Liquidação Normal"},
    {7, toRetornoLiquidadoPorConta, false, "07-Liquidação por Conta"},
    {9, toRetornoBaixado, false, "09-Baixa de Título"},
    {10, toRetornoBaixaSolicitada, false, "10-Baixa Solicitada"},
    {11, toRetornoTituloEmSer, false, "11-Titulos em Ser"},
    {12, toRetornoAbatimentoConcedido, false, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, false, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, false, "14-Alteração de Vencimento do Titulo"},
    {15, toRetornoLiquidadoEmCartorio, false, "15-Liquidação em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, false,
     "19-Confirmação de recebimento de instruções para protesto"},
    {20, toRetornoDebitoEmConta, true, "20-Débito em Conta"},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado, false, "21-Alteração do Nome do Sacado"},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, false, "22-Alteração do Endereço do Sacado"},
    {23, toRetornoEncaminhadoACartorio, false, "23-Indicação de encaminhamento a cartório"},
    {24, toRetornoProtestoSustado, false, "24-Sustar Protesto"},
    {25, toRetornoJurosDispensados, false, "25-Dispensar Juros"},
    {28, toRetornoManutencaoTituloVencido, false, "28-Manutenção de titulo vencido"},
    {31, toRetornoDescontoConcedido, false, "31-Conceder desconto"},
    {32, toRetornoDescontoCancelado, true, "32-Não conceder desconto"},
    {41, toRetornoAcertoControleParticipante, true,
     "41-Alteração do número do controle do participante (25 posições)"},
    {46, toRetornoTituloPagoEmCheque, true, "46-Título pago com cheque, aguardando compensação"},
    {72, toRetornoTipoCobrancaAlterado, true, "72-Alteração de tipo de cobrança"},
    {96, toRetornoDespesasProtesto, false, "96-Despesas de Protesto"},
    {97, toRetornoDespesasSustacaoProtesto, false, "97-Despesas de Sustação de Protesto"},
    {98, toRetornoDebitoCustasAntecipadas, false, "98-Débito de Custas Antecipadas"},
};

struct TMotivo {
    int codigo;
    const char* texto;
};

const TMotivo kMotivosBaixa[] = {
    {0, "00-Solicitada pelo cliente"}, {15, "15-Protestado"}, {90, "90-Baixa automática"}};

const TMotivo kMotivosLiquidacao[] = {{1, "01-Liquidação normal"}, {9, "09-Liquidação em cartório"}};

const TMotivo kMotivosConfirmacao[] = {
    {0, "00-Por meio magnético"},
    {11, "11-Por via convencional"},
    {16, "16-Por alteração do código do cedente"},
    {17, "17-Por alteração da variação"},
    {18, "18-Por alteração de carteira"},
};

const TMotivo kMotivosRecusa[] = {
    {1, "01 – Código do banco inválido"},
    {2, "02 – Código do registro detalhe inválido"},
    {3, "03 – Código do segmento inválido"},
    {4, "04 – Código do movimento não permitido para carteira"},
    {5, "05 – Código de movimento inválido"},
    {6, "06 – Tipo/número de inscrição do cedente inválidos"},
    {7, "07 – Agência/Conta/DV inválido"},
    {8, "08 – Nosso número inválido"},
    {9, "09 – Nosso número duplicado"},
    {10, "10 – Carteira inválida"},
    {11, "11 – Forma de cadastramento do título inválido"},
    {12, "12 – Tipo de documento inválido"},
    {13, "13 – Identificação da emissão do bloqueto inválida"},
    {14, "14 - Identificação da distribuição do bloqueto inválida"},
    {15, "15 – Características da cobrança incompatíveis"},
    {16, "16 – Data de vencimento inválida"},
    {17, "17 – Data de vencimento anterior à data de emissão"},
    {18, "18 – Vencimento fora do prazo de operação"},
    {19, "19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
    {20, "20 – Valor do título inválido"},
    {21, "21 – Espécie do título inválida"},
    {22, "22 – Espécie não permitida para a carteira"},
    {23, "23 – Aceite inválido"},
    {24, "24 – Data da emissão inválida"},
    {25, "25 – Data da emissão posterior à data de entrada"},
    {26, "26 – Código de juros de mora inválido"},
    {27, "27 – Valor/Taxa de juros de mora inválido"},
    {28, "28 – Código do desconto inválido"},
    {29, "29 – Valor do desconto maior ou igual ao valor do título"},
    {30, "30 – Desconto a conceder não confere"},
    {31, "31 – Concessão de desconto - já existe desconto anterior"},
    {32, "32 – Valor do IOF inválido"},
    {33, "33 – Valor do abatimento inválido"},
    {34, "34 – Valor do abatimento maior ou igual ao valor do título"},
    {35, "35 – Abatimento a conceder não confere"},
    {36, "36 – Concessão de abatimento - já existe abatimento anterior"},
    {37, "37 – Código para protesto inválido"},
    {38, "38 – Prazo para protesto inválido"},
    {39, "39 – Pedido de protesto não permitido para o título"},
    {40, "40 – Título com ordem de protesto emitida"},
    {41, "41 – Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, "42 – Código para baixa/devolução inválido"},
    {43, "43 – Prazo para baixa/devolução inválido"},
    {44, "44 – Código da moeda inválido"},
    {45, "45 – Nome do sacado não informado"},
    {46, "46 – Tipo/número de inscrição do sacado inválidos"},
    {47, "47 – Endereço do sacado não informado"},
    {48, "48 – CEP inválido"},
    {49, "49 – CEP sem praça de cobrança (não localizado)"},
    {50, "50 – CEP referente a um Banco Correspondente"},
    {51, "51 – CEP incompatível com a unidade da federação"},
    {52, "52 – Unidade da federação inválida"},
    {53, "53 – Tipo/número de inscrição do sacador/avalista inválidos"},
    {54, "54 – Sacador/avalista não informado"},
    {55, "55 – Nosso número no Banco Correspondente não informado"},
    {56, "56 – Código do Banco Correspondente não informado"},
    {57, "57 – Código da multa inválido"},
    {58, "58 – Data da multa inválida"},
    {59, "59 – Valor/percentual da multa inválido"},
    {60, "60 – Movimento para título não cadastrado"},
    {61, "61 – Alteração da agência cobradora/DV inválida"},
    {62, "62 – Tipo de impressão inválido"},
    {63, "63 – Entrada para título já cadastrado"},
    {64, "64 – Número da linha inválido"},
    {65, "65 – Código do banco para débito inválido"},
    {66, "66 – Agência/conta/DV para débito inválido"},
    {67, "67 – Dados para débito incompatível com a identificação da emissão do bloqueto"},
    {88, "88 – Arquivo em duplicidade"},
    {99, "99 – Contrato inexistente"},
};

template <size_t N> QString Buscar(const TMotivo (&tabela)[N], int codigo) {
    for (const TMotivo& m : tabela)
        if (m.codigo == codigo) return QString::fromUtf8(m.texto);
    return {};
}

struct TComando {
    TVizeTipoOcorrencia tipo;
    const char* codigo;
};

const TComando kComandos[] = {
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {toRemessaOutrasOcorrencias, "31"},
};

struct TEspecie {
    const char* sigla;
    const char* codigo;
};

const TEspecie kEspecies[] = {{"DM", "02"}, {"LC", "07"}, {"RC", "17"}, {"NP", "12"},
                              {"NS", "20"}, {"ND", "19"}, {"DS", "04"}};

QString Valor(double valor, int largura) {
    return CampoValor(valor, largura);
}

} // namespace

TVizeBancoBrasilSICOOB::TVizeBancoBrasilSICOOB(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 9;
    fpNome = u"Banco do Brasil"_s;
    fpNumero = 1;
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoConta = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpNumeroCorrespondente = 756;
    // Positions of the correspondent's T and U segments; the nosso número is read in 20.
    fpLeitura240.dataArquivo = {189, 8};
    fpLeitura240.carteira = {58, 2};
    fpLeitura240.caracTitulo = {};
    fpLeitura240.vencimento = {75, 8};
    fpLeitura240.valorDocumento = {83, 15};
    fpLeitura240.valorDespesaCobranca = {200, 15};
    fpLeitura240.motivos = 215;
    fpLeitura240.motivoZeroConta = true;
    fpLeitura240.valorOutrasDespesas = {};
    fpLeitura240.segmentosU = u"U"_s;
    fpLeitura240.tamanhoNossoNumero = 20;
}

QString TVizeBancoBrasilSICOOB::MontarNossoNumeroComConvenio(TVizeTitulo* ATitulo) {
    return PadLeft(Cedente().Convenio, 10, u'0') + ATitulo->NossoNumero();
}

QString TVizeBancoBrasilSICOOB::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString texto = MontarNossoNumeroComConvenio(ATitulo);
    int soma = 0;
    int peso = 9;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        soma += qMax(0, texto[i].digitValue()) * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? u"0"_s : QString::number(resto);
}

QString TVizeBancoBrasilSICOOB::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return MontarNossoNumeroComConvenio(ATitulo);
}

QString TVizeBancoBrasilSICOOB::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + CampoZ(StrToInt64Def(c.Conta(), 0), 8) + u'-' +
           c.ContaDigito;
}

QString TVizeBancoBrasilSICOOB::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    // The convênio takes 10 digits, as in the printed nosso número, so that every bar
    // code has 44 digits.
    const QString campoLivre = u"000000"_s + PadLeft(Cedente().Convenio, 10, u'0') +
                               PadLeft(ATitulo->NossoNumero(), 7, u'0') +
                               PadRight(ATitulo->Carteira(), 2, u'0');
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           Valor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoBrasilSICOOB::GerarRegistroHeader240(int NumeroRemessa) {
    fSequencia = 0;
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"brasil", u"SicoobHeader240"));
    registro << fpNumeroCorrespondente << OnlyNumber(c.Agencia()) << c.CodigoTransmissao
             << OnlyNumber(c.Conta()) + c.ContaDigito << TextoSemAcento(c.Nome).toUpper() << NumeroRemessa
             << DataCNAB(AgoraBoleto().date());
    return registro.Texto();
}

QString TVizeBancoBrasilSICOOB::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    QString comando = u"01"_s;
    for (const TComando& cmd : kComandos)
        if (cmd.tipo == t.OcorrenciaOriginal.Tipo) comando = QString::fromLatin1(cmd.codigo);
    for (const TEspecie& e : kEspecies)
        if (t.EspecieDoc == QLatin1StringView(e.sigla)) {
            t.EspecieDoc = QString::fromLatin1(e.codigo);
            break;
        }

    // A species without a code of two characters would shift the record: "99" (others).
    const QString especie = t.EspecieDoc.size() == 2 ? t.EspecieDoc : u"99"_s;

    QString codigoEncargo = u"1"_s;
    double encargo = 0;
    if (t.PercentualMulta > 0) {
        codigoEncargo = u"3"_s;
        encargo = t.PercentualMulta;
    } else if (t.ValorMoraJuros > 0) {
        codigoEncargo = u"2"_s;
        encargo = t.ValorMoraJuros;
    }
    const qint64 diasProtesto =
        t.DataProtesto().isValid() ? qMax<qint64>(0, t.Vencimento().daysTo(t.DataProtesto())) : 0;
    const QString dias = CampoZ(diasProtesto, 2);
    const QString codigoProtesto = dias == u"00" ? u"0"_s : u"1"_s;

    TRegistroCNAB p(DescricoesDados::Registro(u"brasil", u"SicoobSegmentoP"));
    p << ++fSequencia << comando << MontarNossoNumeroComConvenio(ATitulo) << especie << t.SeuNumero
      << DataCNAB(t.Vencimento()) << Valor(t.ValorDocumento(), 15) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
      << DataCNAB(t.DataProcessamento.date()) << codigoEncargo << Valor(encargo, 15)
      << (t.ValorDesconto > 0 ? DataCNAB(t.DataDesconto) : u"00000000"_s) << Valor(t.ValorDesconto, 15)
      << Valor(t.ValorAbatimento, 15) << t.NumeroDocumento << codigoProtesto << dias;

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    QString endereco = s.Logradouro + u", "_s + s.Numero;
    if (!s.Complemento.isEmpty()) endereco += u", "_s + s.Complemento;
    const QString tipoAvalista = a.Pessoa == pFisica ? u"01"_s : (a.Pessoa == pJuridica ? u"02"_s : u"09"_s);
    TRegistroCNAB q(DescricoesDados::Registro(u"brasil", u"SicoobSegmentoQ"));
    q << ++fSequencia << comando << (s.Pessoa == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << endereco << s.Bairro << OnlyNumber(s.CEP) << s.Cidade << s.UF << tipoAvalista
      << OnlyNumber(a.CNPJCPF) << a.NomeAvalista;
    return p.Texto() + u"\r\n"_s + q.Texto();
}

QString TVizeBancoBrasilSICOOB::GerarRegistroTrailler240(QStringList& ARemessa) {
    double total = 0;
    for (const auto& titulo : VIZeBoleto().ListadeBoletos())
        total += titulo->ValorDocumento();
    TRegistroCNAB registro(DescricoesDados::Registro(u"brasil", u"SicoobTrailer240"));
    registro << qint64(2 * ARemessa.size()) << Valor(total, 17);
    fSequencia = 0;
    return registro.Texto();
}

// The header of a return of the correspondent: its date and name positions, the
// beneficiary's document in the line after it, the beneficiary always taken.
void TVizeBancoBrasilSICOOB::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString primeira = ARetorno.value(1);
    const QString nome = Copy(header, 71, 30).trimmed();
    const QString documento = OnlyNumber(Copy(primeira, 136, 14));
    ValidarDadosRetorno(QString(), QString(), documento);
    cedente.Nome = nome;
    cedente.SetTipoInscricao(StrToIntDef(Copy(primeira, 134, 2), 0) == 1 ? pFisica : pJuridica);
    if (!documento.isEmpty()) cedente.SetCNPJCPF(documento); // a file without one keeps the beneficiary's
}

QString TVizeBancoBrasilSICOOB::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return Copy(ALinha, 38, 20);
}

QString TVizeBancoBrasilSICOOB::NumeroDocumentoRetorno240(const QString& ALinha) {
    return Copy(ALinha, 60, 15);
}

unsigned TVizeBancoBrasilSICOOB::VariantesCNAB() const {
    return vcRemessa240 | vcRetorno240;
}

QString TVizeBancoBrasilSICOOB::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa400 ? u"CNAB 400 não implementado."_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

QList<const TDescricaoRegistro*> TVizeBancoBrasilSICOOB::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"brasil", u"TodasSicoob");
}

TVizeTipoOcorrencia TVizeBancoBrasilSICOOB::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrencia& o : kOcorrencias)
        if (o.codigo == CodOcorrencia && !o.soInversa) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoBrasilSICOOB::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrencia& o : kOcorrencias)
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoBrasilSICOOB::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    for (const TOcorrencia& o : kOcorrencias)
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

TVizeTipoOcorrencia TVizeBancoBrasilSICOOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    switch (CodOcorrencia) {
    case 2:
        return toRemessaBaixar;
    case 4:
        return toRemessaConcederAbatimento;
    case 5:
        return toRemessaCancelarAbatimento;
    case 6:
        return toRemessaAlterarVencimento;
    case 7:
        return toRemessaConcederDesconto;
    case 8:
        return toRemessaCancelarDesconto;
    case 9:
        return toRemessaProtestar;
    case 10:
        return toRemessaCancelarInstrucaoProtestoBaixa;
    case 31:
        return toRemessaOutrasOcorrencias;
    default:
        return toRemessaRegistrar;
    }
}

QString TVizeBancoBrasilSICOOB::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                             int CodMotivo) {
    switch (TipoOcorrencia) {
    case toRetornoBaixado:
    case toRetornoBaixaSolicitada:
        return Buscar(kMotivosBaixa, CodMotivo);
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
        return Buscar(kMotivosLiquidacao, CodMotivo);
    case toRetornoRegistroConfirmado:
        return Buscar(kMotivosConfirmacao, CodMotivo);
    case toRetornoComandoRecusado:
        return Buscar(kMotivosRecusa, CodMotivo);
    default:
        return {};
    }
}

} // namespace qelt::collection

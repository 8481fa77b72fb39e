// Banestes remittances: CNAB 240 (segments P, Q, R and S with the lot counts by kind of
// collection) and CNAB 400.
#include "collection/DescricoesBase.h"
#include "collection/banks/banestes/BancoBanestes.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

using F = TFormatoCampo;

const TDescricaoRegistro& HeaderArquivoBanestes240() {
    static const TDescricaoRegistro d(
        u"Banestes 240 header de arquivo"_s, 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{1, 8, F::K, "banco, lote e registro", "02100000"},
             {33, 52, F::B},
             {53, 57, F::K, "agência", "00000"},
             {71, 72, F::K, "dígitos", "00"},
             {103, 132, F::K, "nome do banco", "BANESTES                      "},
             {172, 178, F::K, "uso da empresa", "REMESSA"},
             {179, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& HeaderLoteBanestes240() {
    static const TDescricaoRegistro d(
        u"Banestes 240 header de lote"_s, 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{1, 8, F::K, "banco, lote e registro", "02100011"},
                                             {9, 11, F::K, "operação e serviço", "R01"},
                                             {34, 53, F::B},
                                             {54, 58, F::K, "agência", "00000"},
                                             {72, 72, F::K, "dígito", "0"}}));
    return d;
}

const TDescricaoRegistro& SegmentoPBanestes() {
    static const TDescricaoRegistro d(u"Banestes 240 segmento P"_s, 240,
                                      {{1, 8, F::K, "banco, lote e registro", "02100013"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "P"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "comando"},
                                       {18, 22, F::K, "agência", "00000"},
                                       {23, 23, F::B},
                                       {24, 35, F::N, "conta"},
                                       {36, 36, F::K, "dígito", "0"},
                                       {37, 37, F::B},
                                       {38, 47, F::N, "nosso número"},
                                       {48, 57, F::B},
                                       {58, 58, F::A, "carteira"},
                                       {59, 59, F::K, "cadastramento", "1"},
                                       {60, 60, F::B},
                                       {61, 61, F::A, "emissão"},
                                       {62, 62, F::A, "distribuição"},
                                       {63, 77, F::A, "número do documento"},
                                       {78, 85, F::A, "vencimento"},
                                       {86, 100, F::N, "valor"},
                                       {101, 106, F::K, "agência cobradora", "000000"},
                                       {107, 108, F::N, "espécie"},
                                       {109, 109, F::A, "aceite"},
                                       {110, 117, F::A, "emissão"},
                                       {118, 118, F::A, "código de juros"},
                                       {119, 126, F::A, "data de juros"},
                                       {127, 141, F::N, "juros"},
                                       {142, 142, F::A, "código de desconto"},
                                       {143, 150, F::A, "data do desconto"},
                                       {151, 165, F::N, "desconto"},
                                       {166, 180, F::N, "IOF"},
                                       {181, 195, F::N, "abatimento"},
                                       {196, 220, F::A, "uso da empresa"},
                                       {221, 221, F::A, "código de protesto"},
                                       {222, 223, F::N, "dias de protesto"},
                                       {224, 224, F::A, "código de baixa"},
                                       {225, 227, F::N, "dias de baixa"},
                                       {228, 239, F::K, "moeda e contrato", "090000000000"},
                                       {240, 240, F::B}});
    return d;
}

const TDescricaoRegistro& SegmentoQBanestes() {
    static const TDescricaoRegistro d(u"Banestes 240 segmento Q"_s, 240,
                                      {{1, 8, F::K, "banco, lote e registro", "02100013"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "Q"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "comando"},
                                       {18, 18, F::A, "tipo de inscrição do sacado"},
                                       {19, 33, F::N, "CNPJ/CPF do sacado"},
                                       {34, 73, F::A, "nome do sacado"},
                                       {74, 113, F::A, "endereço"},
                                       {114, 128, F::A, "bairro"},
                                       {129, 136, F::N, "CEP"},
                                       {137, 151, F::A, "cidade"},
                                       {152, 153, F::A, "UF"},
                                       {154, 154, F::A, "tipo de inscrição do sacador"},
                                       {155, 169, F::N, "CNPJ/CPF do sacador"},
                                       {170, 209, F::A, "nome do sacador"},
                                       {210, 212, F::K, "banco correspondente", "000"},
                                       {213, 218, F::B},
                                       {219, 222, F::K, "zeros", "0000"},
                                       {223, 240, F::B}});
    return d;
}

const TDescricaoRegistro& SegmentoRBanestes() {
    static const TDescricaoRegistro d(u"Banestes 240 segmento R"_s, 240,
                                      {{1, 8, F::K, "banco, lote e registro", "02100013"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "R"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "comando"},
                                       {18, 18, F::A, "código do desconto 2"},
                                       {19, 26, F::A, "data do desconto 2"},
                                       {27, 41, F::N, "desconto 2"},
                                       {42, 42, F::K, "código do desconto 3", "0"},
                                       {43, 50, F::K, "data do desconto 3", "00000000"},
                                       {51, 65, F::K, "desconto 3", "000000000000000"},
                                       {66, 66, F::A, "código da multa"},
                                       {67, 74, F::A, "data da multa"},
                                       {75, 89, F::N, "multa"},
                                       {90, 99, F::B},
                                       {100, 139, F::A, "mensagem 3"},
                                       {140, 179, F::A, "mensagem 4"},
                                       {180, 199, F::B},
                                       {200, 215, F::K, "ocorrência do sacado e débito", "0000000000000000"},
                                       {216, 216, F::B},
                                       {217, 231, F::K, "conta de débito e aviso", "000000000000000"},
                                       {232, 240, F::B}});
    return d;
}

const TDescricaoRegistro& SegmentoSBanestes() {
    static const TDescricaoRegistro d(u"Banestes 240 segmento S"_s, 240,
                                      {{1, 8, F::K, "banco, lote e registro", "02100013"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "S"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "comando"},
                                       {18, 18, F::K, "tipo de impressão", "3"},
                                       {19, 58, F::A, "mensagem 1"},
                                       {59, 98, F::A, "mensagem 2"},
                                       {99, 138, F::A, "mensagem 3"},
                                       {139, 178, F::A, "mensagem 4"},
                                       {179, 218, F::A, "mensagem 5"},
                                       {219, 240, F::B}});
    return d;
}

const TDescricaoRegistro& TrailerLoteBanestes240() {
    static const TDescricaoRegistro d(
        u"Banestes 240 trailer de lote"_s, 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::TrailerLote,
            {{1, 8, F::K, "banco, lote e registro", "02100015"},
             {47, 75, F::K, "cobrança vinculada", "00000000000000000000000000000"},
             {76, 81, F::N, "títulos em cobrança caucionada"},
             {82, 98, F::N, "valor em cobrança caucionada"},
             {99, 101, F::K, "zeros", "000"},
             {102, 107, F::N, "títulos em cobrança descontada"},
             {108, 124, F::N, "valor em cobrança descontada"},
             {125, 127, F::K, "zeros", "000"},
             {128, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& TrailerArquivoBanestes240() {
    static const TDescricaoRegistro d(
        u"Banestes 240 trailer de arquivo"_s, 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo,
                                            {{1, 8, F::K, "banco, lote e registro", "02199999"},
                                             {18, 35, F::K, "contagens", "000000000000000000"}}));
    return d;
}

const TDescricaoRegistro& HeaderBanestes400() {
    static const TDescricaoRegistro d(u"Banestes 400 header"_s, 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 37, F::N, "conta"},
                                       {38, 46, F::B},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 87, F::K, "banco", "021BANESTES"},
                                       {88, 94, F::B},
                                       {95, 100, F::A, "data de gravação"},
                                       {101, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

const TDescricaoRegistro& DetalheBanestes400() {
    static const TDescricaoRegistro d(u"Banestes 400 detalhe"_s, 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição do cedente"},
                                       {4, 17, F::E, "CNPJ/CPF do cedente"},
                                       {18, 28, F::N, "conta"},
                                       {29, 37, F::B},
                                       {38, 62, F::A, "seu número"},
                                       {63, 72, F::A, "nosso número"},
                                       {73, 73, F::A, "código de multa"},
                                       {74, 82, F::N, "multa"},
                                       {83, 88, F::B},
                                       {89, 92, F::K, "zeros", "0000"},
                                       {93, 93, F::A, "tipo de inscrição do sacador"},
                                       {94, 107, F::N, "CNPJ/CPF do sacador"},
                                       {108, 108, F::A, "carteira"},
                                       {109, 110, F::A, "ocorrência"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 129, F::K, "zeros", "000"},
                                       {130, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "021"},
                                       {143, 147, F::A, "agência cobradora"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 160, F::A, "instruções"},
                                       {161, 161, F::A, "código de mora"},
                                       {162, 173, F::N, "mora"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 274, F::A, "nome do sacado"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 391, F::A, "mensagem"},
                                       {392, 394, F::K, "zeros", "000"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& TrailerBanestes400() {
    static const TDescricaoRegistro d(
        u"Banestes 400 trailer"_s, 400,
        {{1, 1, F::K, "registro", "9"}, {2, 394, F::B}, {395, 400, F::N, "sequência"}});
    return d;
}

QString InscricaoBanestes240(TVizePessoaCedente tipo) {
    return tipo == pJuridica ? u"2"_s : u"1"_s;
}

// Account of the CNAB 400 records: characters 2 to 12 of the account and its digit.
QString ContaBanestes400(const TVizeCedente& c) {
    return OnlyNumber(c.Conta().trimmed().mid(1, 11) + c.ContaDigito.trimmed());
}

QString LinhaMensagemBanestes(const TVizeTitulo& t, int n) {
    return t.Mensagem.size() > n ? t.Mensagem[n] : QString();
}

QString DataDescontoBanestes(TVizeTipoDesconto tipo, const QDate& data) {
    return (tipo == tdNaoConcederDesconto || tipo == tdCancelamentoDesconto) ? u"00000000"_s : DataCNAB(data);
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoBanestes::DescricoesRegistros() const {
    return {&HeaderArquivoBanestes240(), &HeaderLoteBanestes240(),     &SegmentoPBanestes(),
            &SegmentoQBanestes(),        &SegmentoRBanestes(),         &SegmentoSBanestes(),
            &TrailerLoteBanestes240(),   &TrailerArquivoBanestes240(), &HeaderBanestes400(),
            &DetalheBanestes400(),       &TrailerBanestes400()};
}

QString TVizeBancoBanestes::GerarRegistroHeader240(int NumeroRemessa) {
    fSequencialRegistro = 0;
    fQuantidadeDesconto = fQuantidadeSimples = fQuantidadeCaucionada = 0;
    fTotalCobrancaDesconto = fTotalCobrancaSimples = fTotalCobrancaCaucionada = 0;
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString inscricao = InscricaoBanestes240(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString conta = OnlyNumber(c.Conta());
    const QString numero = OnlyNumber(QString::number(NumeroRemessa));
    TRegistroCNAB arquivo(HeaderArquivoBanestes240());
    arquivo << inscricao << documento << conta << c.Nome << DataCNAB(agora.date())
            << agora.toString(u"HHmmss"_s) << numero << fpLayoutVersaoArquivo;
    TRegistroCNAB lote(HeaderLoteBanestes240());
    lote << fpLayoutVersaoLote << inscricao << documento << conta << c.Nome << numero
         << DataCNAB(agora.date());
    return arquivo.Texto() + u"\r\n"_s + lote.Texto();
}

QString TVizeBancoBanestes::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();

    const QString carteira = t.Carteira().trimmed();
    const int numeroCarteira = StrToIntDef(carteira, -1);
    if (carteira == u"01") {
        ++fQuantidadeDesconto;
        fTotalCobrancaDesconto += t.ValorDocumento();
    } else if (carteira == u"13" || numeroCarteira == 3) {
        ++fQuantidadeCaucionada;
        fTotalCobrancaCaucionada += t.ValorDocumento();
    } else {
        ++fQuantidadeSimples;
        fTotalCobrancaSimples += t.ValorDocumento();
    }
    const QString codigoCarteira = (numeroCarteira == 1 || numeroCarteira == 11) ? u"1"_s
                                   : numeroCarteira == 13                        ? u"3"_s
                                                                                 : carteira;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    QString emissao = u"4"_s;
    if (c.ResponEmissao == tbCliEmite)
        emissao = u"2"_s;
    else if (c.ResponEmissao == tbBancoEmite)
        emissao = u"1"_s;
    QString protesto = u"0"_s;
    switch (t.CodigoNegativacao) {
    case cnProtestarCorrido:
        protesto = u"1"_s;
        break;
    case cnProtestarUteis:
        protesto = u"2"_s;
        break;
    case cnNaoProtestar:
        protesto = u"3"_s;
        break;
    case cnCancelamento:
        protesto = u"9"_s;
        break;
    default:
        break;
    }
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const QString codigoMora = t.CodigoMora().left(1);

    TRegistroCNAB p(SegmentoPBanestes());
    p << ++fSequencialRegistro << comando << OnlyNumber(c.Conta())
      << t.NossoNumero() + CalcularDigitoVerificador(ATitulo) << codigoCarteira.left(1) << emissao
      << (t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s) << t.NumeroDocumento << DataCNAB(vencimento)
      << CampoValor(t.ValorDocumento(), 15) << EspecieToCodigo240(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNAB(t.DataDocumento) << codigoMora
      << (codigoMora == u"3" ? u"00000000"_s : DataCNAB(t.DataMoraJuros)) << CampoValor(t.ValorMoraJuros, 15)
      << TipoDescontoToString(t.TipoDesconto) << DataDescontoBanestes(t.TipoDesconto, t.DataDesconto)
      << CampoValor(t.ValorDesconto, 15) << CampoValor(t.ValorIOF, 15) << CampoValor(t.ValorAbatimento, 15)
      << t.SeuNumero << protesto << qint64(t.DiasDeProtesto()) << (baixa ? u"1"_s : u"2"_s)
      << (baixa ? vencimento.daysTo(t.DataBaixa) : qint64(0));

    // No guarantor (neither name nor document) is written as kind 0.
    QString tipoAvalista = u"0"_s;
    if (!avalista.NomeAvalista.trimmed().isEmpty() || !OnlyNumber(avalista.CNPJCPF).isEmpty())
        tipoAvalista = avalista.Pessoa == pFisica ? u"1"_s : avalista.Pessoa == pJuridica ? u"2"_s : u"0"_s;
    TRegistroCNAB q(SegmentoQBanestes());
    q << ++fSequencialRegistro << comando << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
      << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
      << s.UF << tipoAvalista << OnlyNumber(avalista.CNPJCPF) << avalista.NomeAvalista;

    TRegistroCNAB r(SegmentoRBanestes());
    r << ++fSequencialRegistro << comando << TipoDescontoToString(t.TipoDesconto2)
      << DataDescontoBanestes(t.TipoDesconto2, t.DataDesconto2) << CampoValor(t.ValorDesconto2, 15)
      << (t.CodigoMulta == cmValorFixo ? u"1"_s : u"2"_s)
      << (t.DataMulta.isValid() ? DataCNAB(t.DataMulta) : u"00000000"_s) << CampoValor(t.PercentualMulta, 15)
      << LinhaMensagemBanestes(t, 0) << LinhaMensagemBanestes(t, 1);

    TRegistroCNAB sm(SegmentoSBanestes());
    sm << ++fSequencialRegistro << comando;
    for (int i = 0; i < 5; ++i)
        sm << LinhaMensagemBanestes(t, i);
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto() + u"\r\n"_s + sm.Texto();
}

QString TVizeBancoBanestes::GerarRegistroTrailler240(QStringList&) {
    TRegistroCNAB lote(TrailerLoteBanestes240());
    lote << qint64(fSequencialRegistro + 2) << qint64(fQuantidadeSimples)
         << CampoValor(fTotalCobrancaSimples, 17) << qint64(fQuantidadeCaucionada)
         << CampoValor(fTotalCobrancaCaucionada, 17) << qint64(fQuantidadeDesconto)
         << CampoValor(fTotalCobrancaDesconto, 17);
    TRegistroCNAB arquivo(TrailerArquivoBanestes240());
    return lote.Texto() + u"\r\n"_s + arquivo.Texto();
}

void TVizeBancoBanestes::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(HeaderBanestes400());
    registro << ContaBanestes400(c) << c.Nome << DataCNAB(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBanestes::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    QString tipoAvalista = u"0"_s;
    if (!avalista.CNPJCPF.isEmpty())
        tipoAvalista = avalista.Pessoa == pFisica ? u"1"_s : avalista.Pessoa == pJuridica ? u"2"_s : u"9"_s;
    // Slips the bank pre-prints count with those it issues.
    const bool emiteCliente = c.ResponEmissao == tbCliEmite || c.ResponEmissao == tbBancoNaoReemite;
    QString instrucoes;
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento())
        instrucoes = u"P6"_s + CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    else
        instrucoes = PadLeft(t.Instrucao1.trimmed(), 2, u'0') + PadLeft(t.Instrucao2.trimmed(), 2, u'0');
    const QString tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"99"_s;
    const QString dataDesconto = (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1))
                                     ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                                     : u"000000"_s;
    const QString carteira = QString::number(StrToIntDef(t.Carteira().trimmed(), 0)).left(1);

    TRegistroCNAB registro(DetalheBanestes400());
    registro << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF())
             << ContaBanestes400(c) << t.SeuNumero
             << t.NossoNumero().left(8) + CalcularDigitoVerificador(ATitulo)
             << (t.PercentualMulta > 0 ? u"1"_s : u"0"_s) << CampoValor(t.PercentualMulta, 9) << tipoAvalista
             << OnlyNumber(avalista.CNPJCPF) << carteira
             << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
             << DataCNAB(t.Vencimento(), u"ddmmyy"_s) << CampoValor(t.ValorDocumento(), 10)
             << (emiteCliente ? u"00501"_s : u"00000"_s) << (emiteCliente ? u"01"_s : u"21"_s)
             << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNAB(t.DataDocumento, u"ddmmyy"_s) << instrucoes
             << (t.CodigoMoraJuros == cjValorDia ? u"0"_s : u"1"_s) << CampoValor(t.ValorMoraJuros, 12)
             << dataDesconto << CampoValor(t.ValorDesconto, 13) << CampoValor(t.ValorIOF, 13)
             << CampoValor(t.ValorAbatimento, 13) << tipoSacado << OnlyNumber(s.CNPJCPF) << s.NomeSacado
             << s.Logradouro + s.Numero << s.Bairro << s.CEP << s.Cidade << s.UF << t.Mensagem.value(0)
             << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBanestes::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(TrailerBanestes400());
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.Texto());
}

} // namespace qelt::collection

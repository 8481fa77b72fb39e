// Banco BS2: identity, nosso número, free field, file name, code tables and the CNAB 400
// records and return.
#include "collection/banks/bs2/BancoBS2.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/inter/BancoInter.h"
#include "collection/banks/itau/BancoItau.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBS2, cobBS2);

namespace {

const TTabelaOcorrencias& OcorrenciasBS2() {
    // Itaú's CNAB 400 codes, with BS2's own reading of the return.
    static const TTabelaOcorrencias tabela({},
                                           {{
                                               {toRetornoRegistroConfirmado, 2},
                                               {toRetornoRegistroRecusado, 3},
                                               {toRetornoLiquidado, 6},
                                               {toRetornoBaixaManualConfirmada, 9},
                                               {toRetornoBaixaAutomatica, 10},
                                               {toRetornoInstrucaoRejeitada, 99},
                                           }},
                                           {{2, "02-Entrada Confirmada"},
                                            {3, "03-Entrada Rejeitada"},
                                            {6, "06-Liquidação Normal"},
                                            {7, "07-Baixa Simples"}},
                                           2, toTipoOcorrenciaNenhum, TVizeBancoItau::CodigosOcorrencia400());
    return tabela;
}

} // namespace

TVizeBancoBS2::TVizeBancoBS2(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 6;
    fpNome = u"Banco Bs2"_s;
    fpNumero = 218;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = u"012"_s;
    fpLayoutVersaoArquivo = 1;

    // Dates of this return are ddmmyyyy: the detail hook reads them.
    TLeitura400& l = fpLeitura400;
    l = TLeitura400{};
    l.seuNumero = {120, 10};
    l.numeroDocumento = {120, 10};
    l.ocorrencia = {110, 2};
    l.dataOcorrencia = {};
    l.vencimento = {};
    l.valorDocumento = {154, 13};
    l.valorRecebido = {253, 13};
    l.carteira = {108, 2};
    l.dataCredito = {};
    for (TPosicao* p : {&l.valorIOF, &l.valorAbatimento, &l.valorDesconto, &l.valorMoraJuros,
                        &l.valorOutrosCreditos, &l.valorPago, &l.valorDespesaCobranca, &l.valorOutrasDespesas,
                        &l.liquidacaoBanco, &l.liquidacaoAgencia})
        *p = {};
}

QString TVizeBancoBS2::GetLocalPagamento() {
    return u"Pagável em qualquer banco, mesmo após vencimento"_s;
}

QString TVizeBancoBS2::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.Documento = ATitulo->NossoNumero();
    fpModulo.Calcular();
    const int resto = fpModulo.ModuloFinal;
    if (resto <= 1) return fpLayoutVersaoArquivo < 6 ? u"1"_s : u"0"_s;
    return QString::number(11 - resto);
}

QString TVizeBancoBS2::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CampoN(ATitulo->NossoNumero(), 11).mid(1, 10) + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBS2::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

QString TVizeBancoBS2::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return u"001"_s + CampoN(Cedente().CodigoCedente, 10) + MontarCampoNossoNumero(ATitulo) + u'8';
}

QString TVizeBancoBS2::CalcularNomeArquivoRemessa() {
    const TVizeBoleto& boleto = VIZeBoleto();
    auto caminho = [&boleto](const QString& nome) {
        return boleto.DirArqRemessa.isEmpty() ? nome : QDir(boleto.DirArqRemessa).filePath(nome);
    };
    if (!boleto.NomeArqRemessa.isEmpty()) return caminho(boleto.NomeArqRemessa);
    const QString base = u"BS2_REM_"_s + FormatarData(AgoraBoleto().date(), u"ddmmyyyy"_s) + u'_';
    QString candidato;
    for (int n = 0; n <= 99; ++n) {
        candidato = caminho(base + CampoZ(n, 2) + u".rem"_s);
        if (!QFileInfo::exists(candidato)) break;
    }
    return candidato;
}

const TTabelaOcorrencias* TVizeBancoBS2::TabelaOcorrencias() const {
    return &OcorrenciasBS2();
}

QString TVizeBancoBS2::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return TVizeBancoInter::DescricaoMotivo(TipoOcorrencia, CodMotivo);
}

TVizeTipoOcorrencia TVizeBancoBS2::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"inter", u"TiposRemessa", CodOcorrencia, toRemessaRegistrar);
}

QList<const TDescricaoRegistro*> TVizeBancoBS2::DescricoesRegistros() const {
    return {
        &DescricoesDados::Registro(u"bs2", u"HeaderBS2"), &DescricoesDados::Registro(u"bs2", u"DetalheBS2"),
        &DescricoesDados::Registro(u"bs2", u"EmailBS2"), &DescricoesDados::Registro(u"bs2", u"TrailerBS2")};
}

void TVizeBancoBS2::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    fNumeroRemessa = NumeroRemessa;
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"bs2", u"HeaderBS2"));
    registro << OnlyNumber(c.CNPJCPF()) << c.Nome << FormatarData(AgoraBoleto().date(), u"ddmmyyyy"_s)
             << fpDensidadeGravacao << fpLayoutVersaoArquivo << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

QString TVizeBancoBS2::GerarRegistroHeader240(int) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoBS2::LerRetorno240(QStringList&) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoBS2::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const bool versao2 = fpLayoutVersaoArquivo > 1;

    // A guarantor of another kind is written blank, so the record keeps its width.
    QString tipoAvalista = u"0"_s;
    if (!a.CNPJCPF.isEmpty())
        tipoAvalista = a.Pessoa == pFisica ? u"1"_s : a.Pessoa == pJuridica ? u"2"_s : u" "_s;
    const QString especie = t.EspecieDoc.toUpper();
    const QString codigoEspecie = especie == u"DM" ? u"0"_s : especie == u"DS" ? u"6"_s : u"9"_s;
    const QString tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"99"_s;

    TRegistroCNAB registro(DescricoesDados::Registro(u"bs2", u"DetalheBS2"));
    registro << tipoAvalista << OnlyNumber(a.CNPJCPF) << t.SeuNumero << MontarCampoNossoNumero(ATitulo)
             << c.CodigoCedente << (t.MultaValorFixo ? u"1"_s : u"2"_s)
             << (t.MultaValorFixo ? CampoValor(t.PercentualMulta, 12) : QString())
             << (t.MultaValorFixo ? QString() : CampoValor(t.PercentualMulta, 4)) << t.Carteira().trimmed()
             << (t.OcorrenciaOriginal.Tipo == toRemessaBaixar ? u"09"_s : u"01"_s) << t.NumeroDocumento
             << FormatarData(t.Vencimento(), u"ddmmyyyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << (versao2 ? (c.ResponEmissao == tbCliEmite ? u"N"_s : u"M"_s) : u"0"_s) << codigoEspecie
             << (t.Aceite == atSim ? u"A"_s : u"N"_s) << FormatarData(t.DataDocumento, u"ddmmyyyy"_s)
             << CampoValorCurto(t.ValorMoraJuros, 12)
             << (t.ValorDesconto > 0 ? FormatarData(t.DataDesconto, u"ddmmyyyy"_s) : u"00000000"_s)
             << CampoValorCurto(t.ValorDesconto, 13)
             << (versao2 ? QString() : CampoValor(t.PercentualMulta, 11))
             << (versao2 ? CampoValor(t.ValorAbatimento, 13)
                         : FormatarData(t.DataLimitePagto, u"ddmmyyyy"_s) + u"00000"_s)
             << tipoSacado << OnlyNumber(s.CNPJCPF) << TextoSemAcento(s.NomeSacado)
             << TextoSemAcento(s.Logradouro) << TextoSemAcento(s.Bairro) << OnlyNumber(s.CEP)
             << TextoSemAcento(s.Cidade) << TextoSemAcento(s.UF) << TextoSemAcento(s.NomeSacado)
             << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    if (t.Carteira().trimmed() == u"41") {
        TRegistroCNAB email(DescricoesDados::Registro(u"bs2", u"EmailBS2"));
        email << s.Email << (t.ListaDadosNFe().Count() > 0 ? t.ListaDadosNFe()[0]->ChaveNFe : QString())
              << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(email.Texto()));
    }
}

void TVizeBancoBS2::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"bs2", u"TrailerBS2"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// Neither the beneficiary nor the file number is read: only the file date.
void TVizeBancoBS2::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    VIZeBoleto().DataArquivo = DataDDMMYYYY(Copy(ARetorno[0], 95, 8));
}

QStringView TVizeBancoBS2::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    return CopyView(ALinha, 60, 11);
}

void TVizeBancoBS2::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.SeuNumero = t.SeuNumero.trimmed();
    t.NumeroDocumento = t.NumeroDocumento.trimmed();
    const QString credito = Copy(ALinha, 81, 8);
    if (StrToInt64Def(credito, 0) != 0) t.DataCredito = DataDDMMYYYY(credito);
    t.DataOcorrencia = DataDDMMYYYY(Copy(ALinha, 112, 8));
    const QString vencimento = Copy(ALinha, 146, 8);
    if (StrToInt64Def(vencimento, 0) != 0) t.SetVencimento(DataDDMMYYYY(vencimento));
    const int especie = StrToIntDef(CopyView(ALinha, 175, 1), 0);
    t.EspecieDoc = especie == 0 ? u"DM"_s : especie == 1 ? u"DS"_s : u"OUT"_s;
}

} // namespace qelt::collection

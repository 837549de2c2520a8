/*
 * Encodes images as H.264 and silence as AAC into one MP4 file. The constructor opens both
 * encoders, then writes the header; append encodes a picture and the silence that has fallen due;
 * finish drains both encoders, then writes the trailer. The first error stays in m_error, stops
 * further encoding and is what finish returns.
 */
#include "platform/video/Encoder.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace velk::video {
namespace {

struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVFormatContext* file) const
    {
        // avformat_free_context leaves the output open. After a complete finish pb is already
        // null, and this does nothing.
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

template <class T>
using Held = std::unique_ptr<T, Release>;

struct Track {
    Held<AVCodecContext> codec;
    Held<AVFrame> frame{av_frame_alloc()};
    AVStream* stream = nullptr;
};

class Mp4Encoder : public Encoder {
public:
    Mp4Encoder(const QString& path, const Format& format) : m_format(format)
    {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* file = nullptr;
        if (!check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr)))
            return;
        m_file.reset(file);
        // With its index at the start, the file plays while it downloads.
        av_opt_set(file->priv_data, "movflags", "faststart", 0);
        // The prefix keeps a colon in the path from being read as the end of a protocol name.
        const QByteArray url = "file:" + QFile::encodeName(path);
        file->url = av_strdup(url.constData());
        if (openPictures() && openSound() && check(avio_open(&file->pb, file->url, AVIO_FLAG_WRITE)))
            check(avformat_write_header(file, nullptr));
    }

    void append(const QImage& image) override
    {
        AVFrame* frame = m_pictures.frame.get();
        // A picture of another size fails the whole recording. The encoder may still hold the last
        // picture's buffer, in which case the frame gets a new one before it is overwritten.
        if (!m_error.isEmpty() || !check(image.size() == m_format.size ? 0 : AVERROR(EINVAL)) ||
            !check(av_frame_make_writable(frame)))
            return;
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        const uint8_t* const planes[4] = {pixels.constBits()};
        const int strides[4] = {int(pixels.bytesPerLine())};
        sws_scale(m_converter.get(), planes, strides, 0, pixels.height(), frame->data, frame->linesize);
        encode(m_pictures, frame);
        ++frame->pts;

        AVFrame* silence = m_sound.frame.get();
        // Cross-multiplied to compare times without rounding: a block goes out only once the
        // pictures cover its end. At 30 pictures and 44,100 samples per second with blocks of
        // 1,024, the first picture lets one block through (30,720 <= 44,100), and the second block
        // (61,440) waits for the next picture (88,200).
        while ((silence->pts + silence->nb_samples) * m_format.framesPerSecond <=
               frame->pts * m_format.sampleRate) {
            encode(m_sound, silence);
            silence->pts += silence->nb_samples;
        }
    }

    QString finish() override
    {
        encode(m_pictures, nullptr);
        encode(m_sound, nullptr);
        // The trailer must follow the drained packets. Closing writes out what is still buffered,
        // so its failure counts too.
        if (m_error.isEmpty() && check(av_write_trailer(m_file.get())))
            check(avio_closep(&m_file->pb));
        return m_error;
    }

private:
    bool check(int status)
    {
        // Later failures often follow from the first, so its reason is kept.
        if (status < 0 && m_error.isEmpty()) {
            char reason[AV_ERROR_MAX_STRING_SIZE];
            m_error = av_make_error_string(reason, sizeof reason, status);
        }
        return status >= 0;
    }

    bool create(Track& track, AVCodecID kind)
    {
        const AVCodec* encoder = avcodec_find_encoder(kind);
        track.codec.reset(encoder ? avcodec_alloc_context3(encoder) : nullptr);
        track.stream = avformat_new_stream(m_file.get(), nullptr);
        return check(track.codec && track.stream ? 0 : AVERROR_ENCODER_NOT_FOUND);
    }

    bool open(Track& track)
    {
        // MP4 keeps the encoder's headers in its own, not in the packets. The flag must be set
        // before opening, and the parameters are copied after it, once those headers exist.
        track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        track.stream->time_base = track.codec->time_base;
        track.frame->pts = 0;
        return check(avcodec_open2(track.codec.get(), nullptr, nullptr)) &&
               check(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()));
    }

    bool openPictures()
    {
        if (!create(m_pictures, AV_CODEC_ID_H264))
            return false;
        AVCodecContext& codec = *m_pictures.codec;
        AVFrame& frame = *m_pictures.frame;
        frame.width = codec.width = m_format.size.width();
        frame.height = codec.height = m_format.size.height();
        frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
        // The matrix that swscale uses by default, named so that players turn the colours back
        // with the same one.
        codec.colorspace = AVCOL_SPC_SMPTE170M;
        codec.time_base = {1, m_format.framesPerSecond};
        codec.framerate = m_pictures.stream->avg_frame_rate = {m_format.framesPerSecond, 1};
        codec.bit_rate = m_format.bitRate;
        codec.gop_size = m_format.keyFrameSeconds * m_format.framesPerSecond;
        codec.max_b_frames = 0;
        av_opt_set(codec.priv_data, "preset", "superfast", 0);
        m_converter.reset(sws_getContext(codec.width, codec.height, AV_PIX_FMT_RGB32, codec.width,
                                         codec.height, codec.pix_fmt, SWS_BILINEAR, nullptr, nullptr,
                                         nullptr));
        return check(m_converter ? 0 : AVERROR(EINVAL)) && open(m_pictures) &&
               check(av_frame_get_buffer(&frame, 0));
    }

    bool openSound()
    {
        if (!create(m_sound, AV_CODEC_ID_AAC))
            return false;
        AVCodecContext& codec = *m_sound.codec;
        AVFrame& frame = *m_sound.frame;
        av_channel_layout_default(&codec.ch_layout, 1);
        av_channel_layout_default(&frame.ch_layout, 1);
        frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        frame.sample_rate = codec.sample_rate = m_format.sampleRate;
        codec.time_base = {1, m_format.sampleRate};
        if (!open(m_sound))
            return false;
        // The encoder sets its block length on opening, so the buffer can only be sized now.
        frame.nb_samples = codec.frame_size;
        return check(av_frame_get_buffer(&frame, 0)) &&
               check(av_samples_set_silence(frame.data, 0, frame.nb_samples, 1, codec.sample_fmt));
    }

    /// No frame drains the encoder.
    void encode(Track& track, const AVFrame* frame)
    {
        if (!m_error.isEmpty() || !check(avcodec_send_frame(track.codec.get(), frame)))
            return;
        int status = 0;
        while ((status = avcodec_receive_packet(track.codec.get(), m_packet.get())) >= 0) {
            // Pictures come without a duration, and the last one would be cut off.
            m_packet->duration = std::max<int64_t>(m_packet->duration, 1);
            m_packet->stream_index = track.stream->index;
            // The muxer may change the stream's time base when it writes the header. From 1/30 to
            // 1/15,360, say, a duration of 1 becomes 512, so the duration must be set before this.
            av_packet_rescale_ts(m_packet.get(), track.codec->time_base, track.stream->time_base);
            check(av_interleaved_write_frame(m_file.get(), m_packet.get()));
        }
        // EAGAIN asks for another frame and EOF ends a drain; neither is a failure.
        if (status != AVERROR(EAGAIN) && status != AVERROR_EOF)
            check(status);
    }

    Format m_format;
    QString m_error;
    Held<AVFormatContext> m_file;
    Track m_pictures;
    Track m_sound;
    Held<SwsContext> m_converter;
    Held<AVPacket> m_packet{av_packet_alloc()};
};

} // namespace
} // namespace velk::video

// The caller owns the result. A failed opening still gives an object, whose finish returns the
// error.
extern "C" Q_DECL_EXPORT velk::video::Encoder* velkOpenMp4Encoder(const QString& path,
                                                                  const velk::video::Format& format)
{
    return new velk::video::Mp4Encoder(path, format);
}

/*
 * Builds shader programs and reports OpenGL trouble through the log instead of stopping the game.
 * linkProgram compiles both sources and returns the program's id even when a step failed.
 * checkGlErrors picks up the error flags that earlier calls left behind.
 */
#include "app/GlProgram.h"

#include "platform/log/Log.h"

#include <GL/glew.h>

#include <string>

namespace app {

namespace {

unsigned int compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        eng::logWarning(std::string("renderer: shader does not compile: ") + log);
    }
    // A shader that failed is returned too; attaching it makes the link fail, so linkProgram logs
    // a warning as well.
    return shader;
}

} // namespace

unsigned int linkProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // This only marks the shaders for deletion: they stay attached and are freed along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        eng::logWarning(std::string("renderer: shader program does not link: ") + log);
    }
    return program;
}

int checkGlErrors(const char* where) {
#ifdef NDEBUG
    (void)where;
    return 0;
#else
    static std::string reported; // "where:code;" pairs already logged
    int count = 0;
    // Reading a flag clears it, and several may be set, hence the loop until none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        ++count;
        const std::string key = std::string(where) + ":" + std::to_string(error) + ";";
        if (reported.find(key) == std::string::npos) {
            reported += key;
            eng::logWarning("renderer: GL error " + std::to_string(error) + " after " + where);
        }
    }
    return count;
#endif
}

} // namespace app
